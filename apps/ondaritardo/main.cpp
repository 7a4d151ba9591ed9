/*
 * Runs the shared time-difference program with the time-on-time profile.
 */
#include "timediff/timediff_main.h"

int main(int argc, char* argv[]) {
    return ondara::timediff::runTimeDiffProgram(argc, argv, ondara::timediff::TimeDiffProfile::timeOnTime());
}
