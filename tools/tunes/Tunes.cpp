/*
 * Pairs each output file name with the function that builds its tune; main writes the tunes in
 * this order.
 */
#include "Tunes.h"

namespace tunes {

const std::vector<TuneFile>& tuneFiles() {
    static const std::vector<TuneFile> files = {
        {"wilucome.mid", wilucome},   {"ballet.mid", ballet}, {"highreel.mid", highreel},
        {"furelise2.mid", furelise2}, {"duits.mid", duits},   {"singingrain.mid", singingrain},
        {"pipeswed.mid", pipeswed},
    };
    return files;
}

}  // namespace tunes
