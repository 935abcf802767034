#pragma once
// The machine's state of one program: its clock, settings, fonts, drawing state, input script.
// A process runs one program, except where a program starts another in the same process (the
// browser edition has no processes): there each started program sees fresh state of its own, made
// at its first use, and the starting program finds its own again when the started one has ended.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace plat {

namespace detail {
// How many programs run below the current one in this process (0 for the first).
std::size_t program_level();
// A program starts in this process, above the current one; its state is made as it is used.
void enter_program();
// The program started last ends: its state goes, the one below it is current again.
void leave_program();
// Calls `drop_above` with the level that remains whenever a program ends, until the number it
// returns is given to forget_program_left (for program_local).
std::size_t on_program_left(std::function<void(std::size_t)> drop_above);
void forget_program_left(std::size_t number);
} // namespace detail

template <class T> class program_local {
  public:
    // Each program's state is made in place as a default T at its first use, or by `make`.
    program_local() : make_([] { return std::make_unique<T>(); }) {
        drop_levels_of_ended_programs();
    }
    explicit program_local(std::function<T()> make)
        : make_([make = std::move(make)] { return std::make_unique<T>(make()); }) {
        drop_levels_of_ended_programs();
    }
    program_local(const program_local&) = delete;
    program_local& operator=(const program_local&) = delete;
    ~program_local() { detail::forget_program_left(dropper_); }

    T& get() {
        std::size_t level = detail::program_level();
        if (levels_.size() <= level) levels_.resize(level + 1);
        if (!levels_[level]) levels_[level] = make_();
        return *levels_[level];
    }

  private:
    void drop_levels_of_ended_programs() {
        dropper_ = detail::on_program_left([this](std::size_t level) {
            if (levels_.size() > level + 1) levels_.resize(level + 1);
        });
    }

    std::function<std::unique_ptr<T>()> make_;
    std::vector<std::unique_ptr<T>> levels_;
    std::size_t dropper_ = 0;
};

} // namespace plat
