// The libFuzzer program; scripts/stress runs it.
//   fuzzer --list                             the targets' names
//   fuzzer TARGET FOLDER [libFuzzer options]  puts the seeds into the folder, and fuzzes from there
//   fuzzer TARGET FILE                        tries one input again
#include "engine/base/Files.h"
#include "tests/fuzz/Mutation.h"
#include "tests/fuzz/targets/Target.h"

using namespace kestrel;

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace {

fuzz::Target& chosen() {
    static fuzz::Target target;
    return target;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    if (*count < 3) {
        fmt::print("{}\n", fmt::join(fuzz::targetNames(), "\n"));
        std::exit(EXIT_SUCCESS);
    }
    chosen() = fuzz::makeTarget((*arguments)[1]);
    if (const Path corpus = (*arguments)[2]; !std::filesystem::is_regular_file(corpus))
        for (std::size_t index = 0; index < chosen().seeds.size(); ++index)
            writeFile(corpus / fmt::format("seed-{}", index), chosen().seeds[index]);

    // libFuzzer must not see the target's name.
    (*arguments)[1] = (*arguments)[0];
    ++*arguments;
    --*count;
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    Random random(seed);
    if (random.chance(0.5))
        return LLVMFuzzerMutate(data, size, room);
    return fuzz::mutate({data, size}, chosen().seeds, random).copy(data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    chosen().accepts({data, size});
    return 0;
}
