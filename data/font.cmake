# russ.fon, the lab's font, laid out by our make_font tool from a public-domain console font of
# Debian's console-setup-linux.
set(LAB_FONT_SOURCE /usr/share/consolefonts/FullCyrSlav-Fixed14.psf.gz
    CACHE FILEPATH "8x14 PSF console font with a Unicode table that russ.fon is made from")
if(NOT EXISTS ${LAB_FONT_SOURCE})
  message(FATAL_ERROR "The console font ${LAB_FONT_SOURCE} is missing (install console-setup-linux)")
endif()
add_custom_command(OUTPUT ${LAB_DIR}/russ.fon
                   COMMAND make_font ${LAB_FONT_SOURCE} ${LAB_DIR}/russ.fon
                   DEPENDS make_font ${LAB_FONT_SOURCE}
                   COMMENT "Laying out russ.fon")
add_custom_target(russ_font ALL DEPENDS ${LAB_DIR}/russ.fon)
