/*
 * Runs the shared handicap program with the time-on-time profile.
 */
#include "handicap/handicap_main.h"

int main(int argc, char* argv[]) {
    return ondara::handicap::runHandicapProgram(argc, argv, ondara::handicap::Profile::timeOnTime());
}
