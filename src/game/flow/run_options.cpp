#include "game/flow/run_options.h"

RunOptions& RunOptions::current() {
    static RunOptions options;
    return options;
}
