// Replays a fuzz target's seed corpus through its entry point, without libFuzzer: the empty
// input (libFuzzer's first), then every file of the corpus folder in name order. Run as an
// ordinary test of every build, so that a target whose expectations the code outgrew fails
// there rather than at the next fuzzing session. A broken expectation aborts with its place;
// the input being replayed is named first.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Optional in a target, as for libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    const QDir corpus(QStringLiteral(FUZZ_CORPUS));
    const QStringList files = corpus.entryList(QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "No seed inputs in %s\n", FUZZ_CORPUS);
        return 1;
    }
    // Like libFuzzer, never a null pointer, not even for no bytes.
    const uint8_t nothing = 0;
    std::fprintf(stderr, "(empty input)\n");
    LLVMFuzzerTestOneInput(&nothing, 0);
    for (const QString &name : files) {
        QFile file(corpus.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray data = file.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(name));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
    }
    std::printf("Replayed %lld inputs of %s\n", static_cast<long long>(files.size()) + 1, FUZZ_CORPUS);
    return 0;
}
