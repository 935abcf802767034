#include "platform/raster/detail/row_deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

namespace plat::detail {

namespace {

constexpr std::size_t longest_match = 258;
constexpr std::size_t shortest_match = 3;

// A symbol's bits as they go into the stream: deflate sends a code from its first bit, while the
// stream fills each byte from its lowest bit, so the codes are stored reversed.
struct code {
    std::uint32_t bits = 0;
    int count = 0;
};

constexpr std::uint32_t reversed(std::uint32_t value, int count) {
    std::uint32_t r = 0;
    for (int i = 0; i < count; ++i)
        r |= (value >> i & 1) << (count - 1 - i);
    return r;
}

// The fixed literal/length code.
constexpr code fixed_code(int symbol) {
    if (symbol < 144) return {reversed(0x30 + symbol, 8), 8};
    if (symbol < 256) return {reversed(0x190 + symbol - 144, 9), 9};
    if (symbol < 280) return {reversed(symbol - 256, 7), 7};
    return {reversed(0xC0 + symbol - 280, 8), 8};
}

constexpr std::array<std::uint16_t, 29> length_base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> length_extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> distance_base = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> distance_extra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits into bytes from the lowest bit up; `out` must have room for everything put.
class bit_writer {
  public:
    explicit bit_writer(std::uint8_t* out) : out_(out) {}

    // At most 32 bits at once.
    void put(code c) {
        pending_ |= std::uint64_t(c.bits) << used_;
        used_ += c.count;
        if (used_ >= 32) {
            store(std::uint32_t(pending_));
            pending_ >>= 32;
            used_ -= 32;
        }
    }

    // The last byte padded with zero bits; returns the end of what was written.
    std::uint8_t* finish() {
        while (used_ > 0) {
            *out_++ = std::uint8_t(pending_);
            pending_ >>= 8;
            used_ -= 8;
        }
        return out_;
    }

  private:
    void store(std::uint32_t word) {
        for (int i = 0; i < 4; ++i)
            out_[i] = std::uint8_t(word >> 8 * i);
        out_ += 4;
    }

    std::uint8_t* out_;
    std::uint64_t pending_ = 0;
    int used_ = 0;
};

// How many bytes from a and b are equal, at most `limit`, eight at a time.
std::size_t equal_length(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
    std::size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (std::uint64_t diff = x ^ y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + std::size_t(std::countr_zero(diff)) / 8;
            else
                return n + std::size_t(std::countl_zero(diff)) / 8;
        }
    }
    while (n < limit && a[n] == b[n])
        ++n;
    return n;
}

void put_be32(std::uint8_t* at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(v >> (24 - 8 * i));
}

// Symbols of the literal/length alphabet in use (286: 0..255 bytes, 256 the end, 257.. lengths),
// of the distance alphabet, and of the alphabet that sends a dynamic block's code lengths.
constexpr int literal_symbols = 286;
constexpr int distance_symbols = 30;
constexpr int length_code_symbols = 19;
constexpr int end_of_block = 256;

constexpr std::array<std::uint8_t, 259> make_length_symbols() {
    std::array<std::uint8_t, 259> s{};
    for (std::size_t n = shortest_match; n <= longest_match; ++n) {
        int i = 28;
        while (length_base[i] > n)
            --i;
        s[n] = std::uint8_t(i);
    }
    return s;
}
constexpr std::array<std::uint8_t, 259> length_symbol = make_length_symbols();

int distance_symbol(std::size_t distance) {
    int i = 29;
    while (distance_base[i] > distance)
        --i;
    return i;
}

// The data as literals and matches, with how often each symbol is used. A token below 256 is a
// byte; above, 256 + the match length, plus 1024 for the match one row up.
struct parsed {
    std::vector<std::uint16_t> tokens;
    std::array<std::uint32_t, literal_symbols> literal_uses{};
    std::array<std::uint32_t, distance_symbols> distance_uses{};
};

constexpr std::uint16_t row_up_flag = 1024;

// Greedy: at each byte the longest of the run of the byte before and the bytes one row up, taken
// whole. A run is preferred to a row up of the same length, for its distance code is used more.
parsed parse(std::span<const std::uint8_t> data, std::size_t row_length) {
    parsed out;
    out.tokens.reserve(data.size());
    const int row_symbol = distance_symbol(row_length);
    const std::uint8_t* p = data.data();
    const std::size_t size = data.size();
    std::size_t i = 0;
    while (i < size) {
        const std::size_t limit = std::min(longest_match, size - i);
        std::size_t best = i >= 1 ? equal_length(p + i, p + i - 1, limit) : 0;
        bool up = false;
        if (i >= row_length && best < limit) {
            std::size_t above = equal_length(p + i, p + i - row_length, limit);
            if (above > best) {
                best = above;
                up = true;
            }
        }
        if (best >= shortest_match) {
            out.tokens.push_back(std::uint16_t(256 + best + (up ? row_up_flag : 0)));
            ++out.literal_uses[257 + length_symbol[best]];
            ++out.distance_uses[up ? row_symbol : 0];
            i += best;
        } else {
            out.tokens.push_back(p[i]);
            ++out.literal_uses[p[i]];
            ++i;
        }
    }
    out.tokens.push_back(end_of_block);
    ++out.literal_uses[end_of_block];
    return out;
}

// Huffman code lengths no longer than `limit` for the symbols' uses (0 for a symbol not used);
// every code is complete, so at least two symbols must be used. When the tree grows too deep the
// uses are halved (keeping every used symbol) and the tree made again: rare, and it ends with
// equal uses at the latest, whose tree is as shallow as can be.
template <std::size_t N>
std::array<std::uint8_t, N> code_lengths(std::array<std::uint32_t, N> uses, int limit) {
    std::array<std::uint8_t, N> lengths{};
    std::array<std::uint32_t, 2 * N> weight{};
    std::array<std::uint16_t, 2 * N> parent{};
    std::array<std::uint16_t, N> symbol{};
    std::array<std::uint8_t, 2 * N> depth{};
    for (;;) {
        std::size_t n = 0;
        for (std::size_t s = 0; s < N; ++s)
            if (uses[s] > 0) symbol[n++] = std::uint16_t(s);
        std::sort(symbol.begin(), symbol.begin() + std::ptrdiff_t(n),
                  [&](std::uint16_t a, std::uint16_t b) { return uses[a] < uses[b]; });
        for (std::size_t k = 0; k < n; ++k)
            weight[k] = uses[symbol[k]];
        // Leaves come in their sorted order and inner nodes in the order they are made, which is
        // sorted too: the two lightest are always at the heads of the two queues.
        std::size_t leaf = 0, inner = n;
        auto lightest = [&](std::size_t made) {
            if (leaf < n && (inner >= made || weight[leaf] <= weight[inner])) return leaf++;
            return inner++;
        };
        for (std::size_t made = n; made < 2 * n - 1; ++made) {
            std::size_t a = lightest(made);
            std::size_t b = lightest(made);
            weight[made] = weight[a] + weight[b];
            parent[a] = parent[b] = std::uint16_t(made);
        }
        const std::size_t root = 2 * n - 2;
        depth[root] = 0;
        int deepest = 0;
        for (std::size_t k = root; k-- > 0;) {
            depth[k] = std::uint8_t(depth[parent[k]] + 1);
            if (k < n) deepest = std::max<int>(deepest, depth[k]);
        }
        if (deepest <= limit) {
            for (std::size_t k = 0; k < n; ++k)
                lengths[symbol[k]] = depth[k];
            return lengths;
        }
        for (std::uint32_t& u : uses)
            if (u > 0) u = (u + 1) / 2;
    }
}

// Makes sure at least two symbols are used, as code_lengths needs, adding the first unused ones.
template <std::size_t N> void use_two(std::array<std::uint32_t, N>& uses) {
    auto used = std::count_if(uses.begin(), uses.end(), [](std::uint32_t u) { return u > 0; });
    for (std::size_t s = 0; s < N && used < 2; ++s)
        if (uses[s] == 0) {
            uses[s] = 1;
            ++used;
        }
}

// The canonical codes of the lengths, reversed for the stream.
template <std::size_t N> std::array<code, N> codes_of(const std::array<std::uint8_t, N>& lengths) {
    std::array<std::uint32_t, 16> count{}, next{};
    for (std::uint8_t l : lengths)
        ++count[l];
    count[0] = 0;
    for (int l = 1; l < 16; ++l)
        next[l] = (next[l - 1] + count[l - 1]) << 1;
    std::array<code, N> codes{};
    for (std::size_t s = 0; s < N; ++s)
        if (int l = lengths[s]) codes[s] = {reversed(next[l]++, l), l};
    return codes;
}

// The header of a dynamic block: the code lengths of both alphabets, run-length coded, sent with a
// Huffman code of their own.
struct dynamic_header {
    int literal_count = 0;
    int distance_count = 0;
    int length_code_count = 0;
    std::array<std::uint8_t, length_code_symbols> length_code_lengths{};
    std::array<code, length_code_symbols> length_codes{};
    // Code length symbols with their extra bits: symbol | extra << 8.
    std::vector<std::uint16_t> items;
    std::uint64_t bits = 0;
};

constexpr std::array<std::uint8_t, length_code_symbols> length_code_order = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr std::array<int, length_code_symbols> item_extra_bits = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                  0, 0, 0, 0, 0, 0, 2, 3, 7};

dynamic_header make_header(const std::array<std::uint8_t, literal_symbols>& literal_lengths,
                           const std::array<std::uint8_t, distance_symbols>& distance_lengths) {
    dynamic_header h;
    h.literal_count = literal_symbols;
    while (literal_lengths[h.literal_count - 1] == 0)
        --h.literal_count;
    h.distance_count = distance_symbols;
    while (h.distance_count > 1 && distance_lengths[h.distance_count - 1] == 0)
        --h.distance_count;
    std::vector<std::uint8_t> all(literal_lengths.begin(),
                                  literal_lengths.begin() + h.literal_count);
    all.insert(all.end(), distance_lengths.begin(), distance_lengths.begin() + h.distance_count);
    std::array<std::uint32_t, length_code_symbols> uses{};
    auto item = [&](int symbol, int extra) {
        h.items.push_back(std::uint16_t(symbol | extra << 8));
        ++uses[symbol];
    };
    for (std::size_t i = 0; i < all.size();) {
        std::size_t same = 1;
        while (i + same < all.size() && all[i + same] == all[i])
            ++same;
        std::size_t left = same;
        if (all[i] == 0) {
            while (left >= 11) {
                std::size_t n = std::min<std::size_t>(left, 138);
                item(18, int(n - 11));
                left -= n;
            }
            if (left >= 3) {
                item(17, int(left - 3));
                left = 0;
            }
        } else {
            item(all[i], 0);
            --left;
            while (left >= 3) {
                std::size_t n = std::min<std::size_t>(left, 6);
                item(16, int(n - 3));
                left -= n;
            }
        }
        for (; left > 0; --left)
            item(all[i], 0);
        i += same;
    }
    use_two(uses);
    h.length_code_lengths = code_lengths(uses, 7);
    h.length_codes = codes_of(h.length_code_lengths);
    h.length_code_count = length_code_symbols;
    while (h.length_code_lengths[length_code_order[h.length_code_count - 1]] == 0)
        --h.length_code_count;
    h.length_code_count = std::max(h.length_code_count, 4);
    h.bits = 5 + 5 + 4 + 3 * std::uint64_t(h.length_code_count);
    for (std::uint16_t it : h.items)
        h.bits += h.length_code_lengths[it & 0xFF] + item_extra_bits[it & 0xFF];
    return h;
}

void put_header(bit_writer& bits, const dynamic_header& h) {
    bits.put({std::uint32_t(h.literal_count - 257), 5});
    bits.put({std::uint32_t(h.distance_count - 1), 5});
    bits.put({std::uint32_t(h.length_code_count - 4), 4});
    for (int k = 0; k < h.length_code_count; ++k)
        bits.put({h.length_code_lengths[length_code_order[k]], 3});
    for (std::uint16_t it : h.items) {
        const int symbol = it & 0xFF;
        bits.put(h.length_codes[symbol]);
        if (int extra = item_extra_bits[symbol]) bits.put({std::uint32_t(it >> 8), extra});
    }
}

template <std::size_t N>
std::uint64_t cost(const std::array<std::uint32_t, N>& uses, const std::array<code, N>& codes) {
    std::uint64_t bits = 0;
    for (std::size_t s = 0; s < N; ++s)
        bits += std::uint64_t(uses[s]) * codes[s].count;
    return bits;
}

void put_tokens(bit_writer& bits, const parsed& p, const std::array<code, literal_symbols>& lit,
                const std::array<code, distance_symbols>& dist, std::size_t row_length) {
    // Each length's code with its extra bits, and the two distances' codes with theirs.
    std::array<code, longest_match + 1> length{};
    for (std::size_t n = shortest_match; n <= longest_match; ++n) {
        const int i = length_symbol[n];
        code c = lit[257 + i];
        c.bits |= std::uint32_t(n - length_base[i]) << c.count;
        c.count += length_extra[i];
        length[n] = c;
    }
    auto with_extra = [&](std::size_t distance) {
        const int i = distance_symbol(distance);
        code c = dist[i];
        c.bits |= std::uint32_t(distance - distance_base[i]) << c.count;
        c.count += distance_extra[i];
        return c;
    };
    const code run = with_extra(1);
    const code up = with_extra(row_length);
    for (std::uint16_t t : p.tokens) {
        if (t < 256 || t == end_of_block) {
            bits.put(lit[t]);
        } else {
            bits.put(length[(t - 256) & (row_up_flag - 1)]);
            bits.put(t & row_up_flag ? up : run);
        }
    }
}

} // namespace

void append_zlib_of_rows(std::span<const std::uint8_t> data, std::size_t row_length,
                         std::vector<std::uint8_t>& out) {
    const parsed p = parse(data, row_length);

    std::array<code, literal_symbols> fixed_lit;
    for (int s = 0; s < literal_symbols; ++s)
        fixed_lit[s] = fixed_code(s);
    std::array<code, distance_symbols> fixed_dist;
    for (int s = 0; s < distance_symbols; ++s)
        fixed_dist[s] = {reversed(std::uint32_t(s), 5), 5};

    // The end and a byte are always there; the distances may be the run's alone, or none.
    std::array<std::uint32_t, literal_symbols> literal_uses = p.literal_uses;
    use_two(literal_uses);
    std::array<std::uint32_t, distance_symbols> distance_uses = p.distance_uses;
    use_two(distance_uses);
    const auto lit_lengths = code_lengths(literal_uses, 15);
    const auto dist_lengths = code_lengths(distance_uses, 15);
    const auto dyn_lit = codes_of(lit_lengths);
    const auto dyn_dist = codes_of(dist_lengths);
    const dynamic_header header = make_header(lit_lengths, dist_lengths);
    // The extra bits are the same either way.
    const bool dynamic =
        header.bits + cost(p.literal_uses, dyn_lit) + cost(p.distance_uses, dyn_dist) <
        cost(p.literal_uses, fixed_lit) + cost(p.distance_uses, fixed_dist);

    // A dynamic block is only taken when it is shorter than the fixed one, which is never longer
    // than 9 bits a byte; the zlib header and check, the block's first bits and its end fit into
    // the 16 bytes more. The stream is made in a buffer left uncleared, as it is several times
    // larger than what it receives.
    const std::size_t room = data.size() + data.size() / 8 + 16;
    auto stream = std::make_unique_for_overwrite<std::uint8_t[]>(room);
    std::uint8_t* o = stream.get();
    // Deflate, a 32 KB window; the check bits make the pair a multiple of 31.
    *o++ = 0x78;
    *o++ = 0x01;
    bit_writer bits(o);
    if (dynamic) {
        bits.put({0b101, 3}); // the last block, dynamic codes
        put_header(bits, header);
        put_tokens(bits, p, dyn_lit, dyn_dist, row_length);
    } else {
        bits.put({0b011, 3}); // the last block, fixed codes
        put_tokens(bits, p, fixed_lit, fixed_dist, row_length);
    }
    o = bits.finish();
    put_be32(o, std::uint32_t(adler32_z(adler32_z(0, nullptr, 0), data.data(), data.size())));
    o += 4;
    out.insert(out.end(), stream.get(), o);
}

} // namespace plat::detail
