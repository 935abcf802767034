/*
 * Holds the strings of the pendulum work as constants: plain prompts, printf formats and marked
 * rows whose placeholders take characters from a second string. Several of them are tied to code
 * by position, so the order of menu rows and the column layout of masks matter as much as the
 * wording.
 */
#pragma once
// The pendulum work's own texts, in code page 866.
#include <array>

#include "kit/marked_text.h"
#include "platform/raster/cp866.h"

namespace swing {

inline constexpr kit::marked_text TITLE = kit::make_row(" КОЛЕБАНИЯ МАТЕМАТИЧЕСКОГО МАЯТНИКА "_cp);
inline constexpr kit::marked_text OBJECT =
    kit::make_row("Объект для эксперимента - математический маятник"_cp);
inline constexpr auto MASS_FORMAT = "масса шара m = %6.4f кг"_cp;

inline constexpr std::array<kit::marked_text, 2> AMPLITUDE_MENU_HEADER = {
    kit::make_row("Выберите амплитуду колебаний"_cp), kit::make_row("")};
// The chosen row indexes AMPLITUDES_DEG, so both lists must keep the same order and length.
inline constexpr std::array<kit::marked_text, 5> AMPLITUDE_ITEMS = {
    kit::make_row(" # =  5 град"_cp, "f"), kit::make_row(" # = 10 град"_cp, "f"),
    kit::make_row(" # = 20 град"_cp, "f"), kit::make_row(" # = 40 град"_cp, "f"),
    kit::make_row(" # = 60 град"_cp, "f")};

inline constexpr auto LENGTH_PROMPT = "Длина нити L = "_cp;
// The limits are written out here and must follow MIN_LENGTH and MAX_LENGTH.
inline constexpr std::array<kit::marked_text, 2> LENGTH_ERROR = {
    kit::make_row("Длина нити введена неверно"_cp),
    kit::make_row("(допустимо от 0.1 до 2.0 м)"_cp)};
inline constexpr auto LENGTH_FORMAT = "Длина нити L = %5.3f м"_cp;

// Formatted with the mass, the length and the amplitude in degrees; the mask marks the word
// маятник, m, L and the angle symbol.
inline constexpr auto HEADER_FORMAT =
    " Объект - маятник  (m=%6.4f кг), L = %5.3f м, # = %4.1f град"_cp;
// Fills the one # of the header.
inline constexpr auto HEADER_SPECIALS = "f";
// Lined up with the formatted text, not with the format string: after a mass like 0.0500 and a
// length like 0.500, L stands at index 34 and # at 47 in both. Changing a field's width shifts
// everything after it.
inline constexpr auto HEADER_MARK = "          маятник   m             L            #"_cp;

inline constexpr auto HARMONIC_NAME = "      гармоническая"_cp;
// The two # take * and P in turn; the third string marks s, A and T at their own columns.
inline constexpr kit::marked_text HARMONIC_FORMULA =
    kit::make_row("s = A#cos(2#t/T)", "*P", "s   A         T");
// In the order of the law's coefficients: c[0] is A, c[1] is T.
inline constexpr std::array<const char*, 2> HARMONIC_COEFFICIENTS = {"A=%10.2e", "T=%10.2e"};
inline constexpr kit::marked_text HARMONIC_SENTENCE =
    kit::make_row("соответствует гармоническим колебаниям"_cp);
inline constexpr int HARMONIC_COLOUR = 11;

inline constexpr auto PERIOD_PROMPT = "Период колебаний T = "_cp;
inline constexpr auto G_PROMPT = "Ускорение свободного падения g = "_cp;

// The index "ср" stands for a mean, as in energy_over: the mean velocity over the interval and the
// mean of its two arcs.
inline constexpr std::array<kit::marked_text, 3> ENERGY_LEGEND = {
    kit::make_row("    кинетическая энергия K=mV$$%/2"_cp, "ср2"_cp),
    kit::make_row("    потенц. энергия P=mgL(1-cos(s$$/L))"_cp, "ср"_cp),
    kit::make_row("    полная энергия W=P+K"_cp)};

// swing_work tells the rows apart by index, with "Новая амплитуда" at 1, and the hints below
// follow the same order.
inline constexpr std::array<kit::marked_text, 4> BOTTOM_MENU = {
    kit::make_row("Новый эксперимент"_cp), kit::make_row("Новая амплитуда"_cp),
    kit::make_row("Зависимость"_cp), kit::make_row("ВыХод<Esc>"_cp)};
inline constexpr std::array<kit::marked_text, 4> BOTTOM_HINTS = {
    kit::make_row("Провести эксперимент с новой длиной нити"_cp),
    kit::make_row("Выбрать другую амплитуду колебаний"_cp),
    kit::make_row("Построить зависимости периода от длины нити и от амплитуды"_cp),
    kit::make_row("Переход в главное меню"_cp)};

} // namespace swing
