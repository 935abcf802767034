#include "platform/session/detail/gif_stream.h"

#include <array>
#include <memory>

#include "platform/raster/screen.h"

namespace plat::detail {

namespace {

void put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(std::uint8_t(value & 0xFF));
    out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

constexpr int pixel_bits = 4; // 16 colours
constexpr int clear_code = 1 << pixel_bits;
constexpr int end_code = clear_code + 1;
constexpr int first_free_code = clear_code + 2;
constexpr int last_code = 4095;

// The code for (prefix code, pixel), 0 while there is none: codes of strings start at 18. Each
// thread that codes images keeps one, empty between images, with the entries it filled.
struct code_table {
    std::array<std::uint16_t, (last_code + 1) * colour_count> entries{};
    std::vector<std::uint16_t> filled;
};

code_table& thread_table() {
    thread_local auto table = std::make_unique<code_table>();
    return *table;
}

// The LZW coder. Codes go out least significant bit first in 255-byte sub-blocks; the code size
// grows when the next free code no longer fits, checked after every code written, and the table
// starts again with a clear code once code 4095 is reached, as giflib does it.
class lzw_coder {
  public:
    explicit lzw_coder(std::vector<std::uint8_t>& out) : out_(out), table_(thread_table()) {
        out_.push_back(pixel_bits);
        put_code(clear_code);
    }

    // The table is left empty for the next image.
    ~lzw_coder() { reset_table(); }

    void code(const std::uint8_t* run, int count) {
        int i = 0;
        if (current_ < 0) current_ = run[i++] & (colour_count - 1);
        for (; i < count; ++i) {
            int pixel = run[i] & (colour_count - 1);
            std::uint16_t& next = table_.entries[std::size_t(current_) * colour_count + pixel];
            if (next != 0) {
                current_ = next;
                continue;
            }
            put_code(current_);
            current_ = pixel;
            if (next_code_ >= last_code) {
                put_code(clear_code);
                reset_table();
            } else {
                next = std::uint16_t(next_code_++);
                filled_.push_back(std::uint16_t(&next - table_.entries.data()));
            }
        }
    }

    void finish() {
        put_code(current_);
        put_code(end_code);
        while (bits_held_ > 0) {
            put_byte(std::uint8_t(bits_ & 0xFF));
            bits_ >>= 8;
            bits_held_ -= 8;
        }
        if (block_length_ > 0) {
            block_[0] = std::uint8_t(block_length_);
            out_.insert(out_.end(), block_.begin(), block_.begin() + block_length_ + 1);
        }
        out_.push_back(0);
    }

  private:
    // Only the entries filled since the last reset are cleared: zeroing all 128 KB for every image
    // and every clear code cost more than coding most images.
    void reset_table() {
        for (std::uint16_t entry : filled_)
            table_.entries[entry] = 0;
        filled_.clear();
        next_code_ = first_free_code;
        code_bits_ = pixel_bits + 1;
        code_limit_ = 1 << code_bits_;
    }

    void put_code(int code) {
        bits_ |= std::uint32_t(code) << bits_held_;
        bits_held_ += code_bits_;
        while (bits_held_ >= 8) {
            put_byte(std::uint8_t(bits_ & 0xFF));
            bits_ >>= 8;
            bits_held_ -= 8;
        }
        if (next_code_ >= code_limit_ && code <= last_code) code_limit_ = 1 << ++code_bits_;
    }

    void put_byte(std::uint8_t byte) {
        block_[std::size_t(++block_length_)] = byte;
        if (block_length_ == 255) {
            block_[0] = 255;
            out_.insert(out_.end(), block_.begin(), block_.end());
            block_length_ = 0;
        }
    }

    std::vector<std::uint8_t>& out_;
    code_table& table_;
    std::vector<std::uint16_t>& filled_ = table_.filled;
    int current_ = -1;
    int next_code_ = first_free_code;
    int code_bits_ = pixel_bits + 1;
    int code_limit_ = 1 << (pixel_bits + 1);
    std::uint32_t bits_ = 0;
    int bits_held_ = 0;
    std::array<std::uint8_t, 256> block_{};
    int block_length_ = 0;
};

} // namespace

void put_stream_start(std::vector<std::uint8_t>& out, int width, int height) {
    const char* header = "GIF89a";
    out.insert(out.end(), header, header + 6);
    put16(out, width);
    put16(out, height);
    // A global colour table of 2^4 entries, a colour resolution of 4 bits, not sorted.
    out.push_back(0x80 | (pixel_bits - 1) << 4 | (pixel_bits - 1));
    out.push_back(0); // background colour
    out.push_back(0); // no aspect ratio
    for (std::uint32_t rgb : ega_palette) {
        out.push_back(std::uint8_t(rgb >> 16));
        out.push_back(std::uint8_t(rgb >> 8));
        out.push_back(std::uint8_t(rgb));
    }
    const char* application = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xFF, 11});
    out.insert(out.end(), application, application + 11);
    // Loop count 0: for ever.
    out.insert(out.end(), {3, 1, 0, 0, 0});
}

void put_frame_control(std::vector<std::uint8_t>& out, int delay) {
    // Disposal 1 (leave the image in place), no transparent colour (its index byte is 0xFF).
    out.insert(out.end(), {0x21, 0xF9, 4, 1 << 2});
    put16(out, delay);
    out.insert(out.end(), {0xFF, 0});
}

void put_image_data(std::vector<std::uint8_t>& out, const std::uint8_t* pixels, int stride,
                    int left, int top, int width, int height) {
    out.push_back(0x2C);
    put16(out, left);
    put16(out, top);
    put16(out, width);
    put16(out, height);
    out.push_back(0); // no local colour table, not interlaced
    lzw_coder coder(out);
    for (int y = 0; y < height; ++y)
        coder.code(pixels + std::ptrdiff_t(y) * stride, width);
    coder.finish();
}

void put_stream_end(std::vector<std::uint8_t>& out) {
    out.push_back(0x3B);
}

} // namespace plat::detail
