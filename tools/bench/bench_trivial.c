/* The floors of the benchmarks: a trivial dynamic executable, and with "sleep MS" a bare sleeper
   that sleeps to its deadline in one call. */
#include <stdlib.h>
#include <string.h>
#include <time.h>

int main(int argc, char** argv) {
    if (argc > 2 && strcmp(argv[1], "sleep") == 0) {
        struct timespec until;
        clock_gettime(CLOCK_MONOTONIC, &until);
        long long ns = until.tv_nsec + atoll(argv[2]) * 1000000LL;
        until.tv_sec += ns / 1000000000LL;
        until.tv_nsec = ns % 1000000000LL;
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, NULL) != 0) {
        }
    }
    return 0;
}
