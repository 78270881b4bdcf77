// What libFuzzer calls. It passes over the options that start with two dashes, which are these:
//
//   --target=NAME          the target to run
//   --write-seeds=FOLDER   writes the target's seeds there, and runs nothing
//   --mutants=COUNT        with them, that many damaged copies; always the same ones

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <span>

#include "mutation.h"
#include "platform/base/numbers.h"
#include "platform/windows/message_box.h"
#include "support/temporary_folder.h"
#include "target.h"

namespace fuzz {
namespace {

// Registrations may run while other globals are still being set up, in no fixed order between
// source files. A static inside a function exists from the first call on, whichever comes first.
std::map<std::string_view, Target>& Targets()
{
    static std::map<std::string_view, Target> targets;
    return targets;
}

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the other entry points. It stays valid
// because a map does not move its elements when more are added.
const Target* chosen = nullptr;

// Made at the first use and kept for the whole process, so successive inputs share it.
const TemporaryFolder& Scratch()
{
    static const TemporaryFolder folder;
    return folder;
}

/// Empty when the option is not given.
std::string ValueOf(std::span<char*> words, std::string_view option)
{
    for (const std::string_view word : words) {
        // The option is passed with its equals sign, so the rest of the word is the value. The
        // first match wins.
        if (word.starts_with(option))
            return std::string(word.substr(option.size()));
    }
    return {};
}

const Target& TargetNamed(const std::string& name)
{
    // Without the option the name is empty, which normally matches nothing and so also leads to
    // the list of targets.
    if (const auto found = Targets().find(name); found != Targets().end())
        return found->second;
    std::cerr << "quenda2-fuzz: --target= takes one of:";
    for (const auto& [known, target] : Targets())
        std::cerr << ' ' << known;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

void WriteInput(const std::filesystem::path& path, const std::string& input)
{
    std::ofstream file(path, std::ios::binary);
    // The flush comes first because a full disk may show only when the buffer is written out.
    Require((file << input).flush().good(), "the seeds can be written");
}

void WriteSeeds(const std::filesystem::path& folder, int mutants)
{
    const std::vector<std::string> seeds = chosen->seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i)
        WriteInput(folder / ("seed-" + std::to_string(i)), seeds[i]);
    // The index picks the seed in turn and also fixes the damage: with 3 seeds, mutant 4 is made
    // from seed 1 with random seed 4. Another run therefore writes the same files. Mutants need at
    // least one seed.
    for (int i = 0; i < mutants; ++i) {
        WriteInput(folder / ("mutant-" + std::to_string(i)),
                   Damaged(seeds[i % seeds.size()], chosen->numbers, i));
    }
}

}  // namespace

Registration::Registration(const Target& target)
{
    // The key may be no more than a view of the name, so the text of the name has to last as long
    // as the program. A second target of the same name is ignored.
    Targets().emplace(target.name, target);
}

void Require(bool isKept, const char* promise)
{
    if (isKept)
        return;
    std::cerr << "quenda2-fuzz: it is not true that " << promise << '\n';
    // Aborts instead of raising, because libFuzzer handles the signal and saves the input, while
    // an exception could be caught on the way.
    std::abort();
}

CString ScratchPath(std::string_view name)
{
    return Scratch().PathOf(name);
}

CString WriteScratch(std::string_view name, std::string_view bytes)
{
    return Scratch().Write(name, bytes);
}

std::string ReadScratch(std::string_view name)
{
    return Scratch().Read(name);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt reads this when its application starts, so it is set before any target runs. The
    // offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A real message box would wait for somebody to close it; this one answers at once.
    SetMessageBoxHandler([](const CString& /*text*/, UINT /*type*/) { return IDOK; });

    const std::span words(*argv, static_cast<std::size_t>(*argc));
    chosen = &TargetNamed(ValueOf(words, "--target="));
    if (const std::string folder = ValueOf(words, "--write-seeds="); !folder.empty()) {
        WriteSeeds(folder, ParseInt(ValueOf(words, "--mutants=")));
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Supplied by libFuzzer: its own general mutation.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

/// Visible, because libFuzzer looks it up by name.
extern "C" [[gnu::visibility("default")]] std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data,
                                                                              std::size_t size,
                                                                              std::size_t room,
                                                                              unsigned seed)
{
    // The change is made on a copy, so `data` is still intact if libFuzzer's mutation has to take
    // over.
    std::string input(reinterpret_cast<const char*>(data), size);
    const bool isOurTurn = seed % 2 == 0;
    // Odd seeds go to libFuzzer, as do inputs without a number. The size is checked after the
    // change because text can grow, as from "1" to "1e+300".
    if (!isOurTurn || !MutateNumber(input, chosen->numbers, seed) || input.size() > room)
        return LLVMFuzzerMutate(data, size, room);
    return input.copy(reinterpret_cast<char*>(data), room);
}

}  // namespace fuzz
