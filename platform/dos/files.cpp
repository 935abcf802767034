#include "platform/dos/files.h"

#include <unistd.h>

#include <cstdio>

namespace plat {

struct file::handle {
    std::FILE* stream = nullptr;
};

file::file() = default;
file::file(file&& other) noexcept = default;
file& file::operator=(file&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::move(other.handle_);
        mode_ = other.mode_;
    }
    return *this;
}
file::~file() {
    close();
}

std::size_t file::read(std::span<std::uint8_t> buffer) {
    if (!handle_ || buffer.empty()) return 0;
    return std::fread(buffer.data(), 1, buffer.size(), handle_->stream);
}

bool file::write(std::span<const std::uint8_t> bytes) {
    if (!handle_) return false;
    if (mode_ != file_mode::append_text)
        return std::fwrite(bytes.data(), 1, bytes.size(), handle_->stream) == bytes.size();
    for (std::uint8_t byte : bytes) {
        if (byte == '\n' && std::fputc('\r', handle_->stream) == EOF) return false;
        if (std::fputc(byte, handle_->stream) == EOF) return false;
    }
    return true;
}

bool file::write_text(std::string_view text) {
    return write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool file::close() {
    if (!handle_) return true;
    bool ok = std::fclose(handle_->stream) == 0;
    handle_.reset();
    return ok;
}

file open_file(std::string_view path, file_mode mode) {
    file result;
    std::string host = host_path(path);
    if (host.empty()) return result;
    // "e": the descriptor is closed in a program this one starts.
    const char* how = mode == file_mode::read ? "rbe" : mode == file_mode::write ? "wbe" : "abe";
    std::FILE* stream = std::fopen(host.c_str(), how);
    if (!stream) return result;
    result.handle_ = std::make_unique<file::handle>();
    result.handle_->stream = stream;
    result.mode_ = mode;
    return result;
}

bool delete_file(std::string_view path) {
    std::string host = host_path(path);
    // unlink, not remove: remove() would take an empty directory of that name as well.
    return !host.empty() && unlink(host.c_str()) == 0;
}

bool read_whole_file(std::string_view path, std::string& out) {
    file f = open_file(path, file_mode::read);
    if (!f) return false;
    out.clear();
    std::uint8_t chunk[65536];
    for (;;) {
        std::size_t n = f.read(chunk);
        if (n == 0) break;
        out.append(reinterpret_cast<const char*>(chunk), n);
    }
    return true;
}

} // namespace plat
