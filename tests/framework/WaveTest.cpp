/*
 * Tests CWave from its sample storage through loading to playing. The first part compares raw
 * bytes with the values SetSample and GetSample exchange. The second builds RIFF images in memory
 * and runs one table of good and damaged images through both the resource and the file loader, so
 * the two must agree. The last part plays through ALSA with a configuration written for each test,
 * and pumps messages until the buffers come back. Playing tests therefore need their configuration
 * in place before Play and a running pump after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "framework/Wave.h"
#include "framework/WaveOutWnd.h"
#include "platform/base/File.h"
#include "platform/base/TypedResources.h"
#include "platform/ui/dialogs/FileDialog.h"
#include "platform/ui/harness/TestHarness.h"
#include "tests/support/ByteWriter.h"
#include "tests/support/TempDir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the raw sample bytes, so the result stays valid as a snapshot when the wave is changed
// later.
Bytes SamplesOf(const CWave& wave) { return Bytes(wave.GetSamples(), wave.GetSamples() + wave.GetSampleBytes()); }

// ------------------------------------------------------------ samples

TEST(Wave, CreateMakesSilentMonoPcmOfTheRateAndWidth)
{
    // Block alignment is the bytes of one mono sample, and the byte rate is the sample rate times
    // that: 22050 x 2 = 44100 for 16 bits. Silence is 128 in unsigned 8-bit data and 0 in signed
    // 16-bit data.
    struct Case {
        int samples, rate, bits;
        DWORD bytes, avgBytesPerSec;
        WORD blockAlign;
        std::uint8_t silence;
    };
    const Case cases[] = {
        {16, 11025, 8, 16, 11025, 1, 128},
        {10, 22050, 16, 20, 44100, 2, 0},
        {3, 44100, 8, 3, 44100, 1, 128},
        {0, 11025, 16, 0, 22050, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.samples) + " x " + std::to_string(c.bits) + " bits at " + std::to_string(c.rate));
        CWave wave;
        ASSERT_TRUE(wave.Create(c.samples, c.rate, c.bits));
        const WAVEFORMATEX* f = wave.GetFormat();
        EXPECT_EQ(f->wFormatTag, WAVE_FORMAT_PCM);
        EXPECT_EQ(f->nChannels, 1);
        EXPECT_EQ(f->nSamplesPerSec, static_cast<DWORD>(c.rate));
        EXPECT_EQ(f->nAvgBytesPerSec, c.avgBytesPerSec);
        EXPECT_EQ(f->nBlockAlign, c.blockAlign);
        EXPECT_EQ(f->wBitsPerSample, c.bits);
        EXPECT_EQ(f->cbSize, 0);
        EXPECT_EQ(wave.GetSampleBytes(), c.bytes);
        // The round brackets matter: they make c.bytes copies of the silence value, where braces
        // would make a vector of two elements.
        EXPECT_EQ(SamplesOf(wave), Bytes(c.bytes, c.silence));
        EXPECT_EQ(wave.GetSampleCount(), c.samples);
        // Samples read as 0 at both widths, although an 8-bit wave stores silence as 128.
        for (int i = 0; i < c.samples; ++i)
            EXPECT_EQ(wave.GetSample(i), 0);
    }
}

TEST(Wave, ANewWaveHoldsSixteenSilentSamplesAtTheLowestRate)
{
    CWave wave;
    EXPECT_EQ(wave.GetSampleCount(), 16);
    EXPECT_EQ(wave.GetFormat()->nSamplesPerSec, 11025u);
    EXPECT_EQ(SamplesOf(wave), Bytes(16, 128));
    EXPECT_FALSE(wave.IsPlaying());
    EXPECT_EQ(wave.GetOutputWnd(), nullptr);
}

TEST(Wave, CreateRefusesOtherRatesAndWidthsAndKeepsTheOldSamples)
{
    CWave wave;
    ASSERT_TRUE(wave.Create(4, 22050, 16));
    // A sample that is not silent makes the snapshot differ from a freshly made buffer, so a
    // refused Create that cleared the data would be noticed.
    wave.SetSample(1, 1000);
    const Bytes before = SamplesOf(wave);
    // Each pair has one value that is refused: the rate in 8000 and 48000, the width in 12, 0 and
    // 24. The other value is acceptable, so rate and width are proved to be checked separately.
    for (auto [rate, bits] : {std::pair{8000, 8}, {11025, 12}, {48000, 16}, {22050, 0}, {44100, 24}}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz, " + std::to_string(bits) + " bits");
        EXPECT_FALSE(wave.Create(8, rate, bits));
        EXPECT_EQ(SamplesOf(wave), before);
        EXPECT_EQ(wave.GetFormat()->nSamplesPerSec, 22050u);
        EXPECT_EQ(wave.GetFormat()->wBitsPerSample, 16);
    }
    // Here rate and width are both acceptable and only the negative count is refused.
    EXPECT_FALSE(wave.Create(-1, 11025, 8));
    EXPECT_EQ(SamplesOf(wave), before);
}

TEST(Wave, EightBitSamplesStoreTheTopByteOffsetBy128)
{
    CWave wave;   // 16 samples of 8 bits
    // The stored byte is sample / 256 + 128: 32767 gives 127 + 128 = 255, -32768 gives 0, 256
    // gives 129, and -1 divides to 0 and gives 128.
    wave.SetSample(0, 32767);
    wave.SetSample(1, -32768);
    wave.SetSample(2, 256);
    wave.SetSample(3, -1);   // rounds toward zero: silence
    EXPECT_EQ(SamplesOf(wave), (Bytes{255, 0, 129, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128, 128}));
    // Reading computes (byte - 128) x 256, so the low byte is lost: 32767 comes back as 127 x 256
    // = 32512.
    EXPECT_EQ(wave.GetSample(0), 127 * 256);
    EXPECT_EQ(wave.GetSample(1), -32768);
    EXPECT_EQ(wave.GetSample(2), 256);

    // Outside the samples nothing is stored and every sample reads 0.
    wave.SetSample(-1, 32767);
    // Index 16 is the first one past the end; the last real sample, 15, must still be silent
    // afterwards.
    wave.SetSample(16, 32767);
    EXPECT_EQ(SamplesOf(wave)[15], 128);
    EXPECT_EQ(wave.GetSample(-1), 0);
    EXPECT_EQ(wave.GetSample(16), 0);
}

TEST(Wave, SixteenBitSamplesAreSignedLittleEndian)
{
    CWave wave;
    ASSERT_TRUE(wave.Create(3, 44100, 16));
    wave.SetSample(0, -2);
    wave.SetSample(1, 0x1234);
    wave.SetSample(2, -32768);
    // As 16-bit patterns the samples are 0xFFFE, 0x1234 and 0x8000, each stored with its low byte
    // first.
    EXPECT_EQ(SamplesOf(wave), (Bytes{0xFE, 0xFF, 0x34, 0x12, 0x00, 0x80}));
    EXPECT_EQ(wave.GetSample(0), -2);
    EXPECT_EQ(wave.GetSample(1), 0x1234);
    EXPECT_EQ(wave.GetSample(2), -32768);
    EXPECT_EQ(wave.GetSample(3), 0);
}

TEST(Wave, IsCreatableByName)
{
    CObject* object = CRuntimeClass::CreateObject("CWave");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWave)));
    EXPECT_EQ(static_cast<CWave*>(object)->GetSampleCount(), 16);
    // The caller owns an object made by CreateObject and has to delete it.
    delete object;
}

// ------------------------------------------------------------ RIFF WAVE

// A chunk: id, size, data and the pad byte of an odd size.
Bytes Chunk(const std::string& id, const Bytes& data, std::uint32_t size)
{
    // The size field is a separate argument so that a case can claim a length other than the
    // data's. The pad byte follows the real length, not the claimed one.
    ByteWriter w;
    w.Chars(id).Dword(size).Append(data);
    if (data.size() % 2)
        w.Byte(0);
    return w.bytes();
}
Bytes Chunk(const std::string& id, const Bytes& data)
{
    return Chunk(id, data, static_cast<std::uint32_t>(data.size()));
}

// The RIFF chunk of form type form around the chunks.
Bytes Riff(const std::vector<Bytes>& chunks, const std::string& form = "WAVE")
{
    // The body is built first because the RIFF size counts the form type and the chunks but not
    // its own 8-byte header. A 16-byte format and six data bytes give 4 + 24 + 14 = 42.
    ByteWriter body;
    body.Chars(form);
    for (const Bytes& c : chunks)
        body.Append(c);
    ByteWriter w;
    w.Chars("RIFF").Dword(static_cast<std::uint32_t>(body.size())).Append(body.bytes());
    return w.bytes();
}

// The 16 PCM bytes of a "fmt " chunk.
Bytes PcmFormat(unsigned tag, unsigned channels, std::uint32_t rate, unsigned bits)
{
    // Integer division: 8 bits mono give a block of 1, 16 bits give 2, and 12 bits give 1 because
    // the remainder is dropped.
    const unsigned block = channels * bits / 8;
    return ByteWriter().Word(tag).Word(channels).Dword(rate).Dword(rate * block).Word(block).Word(bits).bytes();
}

// Six bytes need no pad byte, and none of them is 128, so loaded data cannot be mistaken for
// silence.
const Bytes kData = {0x10, 0x80, 0xF0, 0x7F, 0x81, 0x00};

// One image and whether it must load; cbSize is compared only when it does.
struct RiffCase {
    const char* name;
    Bytes image;
    bool loads;
    WORD cbSize = 0;
};

// Other tests take the first entry as their valid file, so a loadable image with the 16-byte
// format has to stay in front.
std::vector<RiffCase> RiffCases()
{
    const Bytes fmt8 = PcmFormat(1, 1, 22050, 8);
    // The word after the 16 common bytes counts the extra bytes that follow: none here, two in
    // fmt20, which therefore expects a cbSize of 2.
    const Bytes fmt18 = ByteWriter().Append(fmt8).Word(0).bytes();
    const Bytes fmt20 = ByteWriter().Append(fmt8).Word(2).Word(0xBEEF).bytes();
    // The three letters of the inner chunk need a pad byte. A reader that forgets padding loses
    // its place in the chunks that follow.
    const Bytes list = Chunk("LIST", ByteWriter().Chars("INFO").Append(Chunk("INAM", {'h', 'u', 'm'})).bytes());
    Bytes cutRiff = Riff({Chunk("fmt ", fmt8), Chunk("data", kData)});
    // Byte 4 is the low byte of the RIFF size. It goes from 42 to 28, which needs no borrow from
    // the next byte, and the data bytes themselves stay in the image.
    cutRiff[4] -= static_cast<std::uint8_t>(kData.size() + 8);   // the RIFF chunk ends before "data"
    const Bytes noWave = Riff({Chunk("fmt ", fmt8), Chunk("data", kData)}, "AVI ");
    // The 24-byte cut keeps the 12-byte RIFF header, the 8-byte chunk header and only 4 of the 16
    // format bytes. The claim of 0xFFFFFFFF also tests the bounds check, since adding a position
    // to it overflows 32 bits.
    return {
        {"16-byte format", Riff({Chunk("fmt ", fmt8), Chunk("data", kData)}), true},
        {"18-byte format with its extra-size word", Riff({Chunk("fmt ", fmt18), Chunk("data", kData)}), true},
        {"20-byte format", Riff({Chunk("fmt ", fmt20), Chunk("data", kData)}), true, 2},
        {"other chunks, one of odd size, are stepped over",
         Riff({list, Chunk("fmt ", fmt8), Chunk("odd ", {1, 2, 3}), Chunk("data", kData)}), true},
        {"a RIFF chunk of another form before the WAVE one",
         ByteWriter().Append(noWave).Append(Riff({Chunk("fmt ", fmt8), Chunk("data", kData)})).bytes(), true},
        {"format tag 3", Riff({Chunk("fmt ", PcmFormat(3, 1, 22050, 32)), Chunk("data", kData)}), false},
        {"a 14-byte format chunk", Riff({Chunk("fmt ", Bytes(fmt8.begin(), fmt8.begin() + 14)), Chunk("data", kData)}),
         false},
        {"no WAVE form", noWave, false},
        {"not RIFF at all", Chunk("data", kData), false},
        {"no format chunk", Riff({Chunk("data", kData)}), false},
        {"data before the format", Riff({Chunk("data", kData), Chunk("fmt ", fmt8)}), false},
        {"no data chunk", Riff({Chunk("fmt ", fmt8)}), false},
        {"a data chunk longer than the file", Riff({Chunk("fmt ", fmt8), Chunk("data", kData, 4000)}), false},
        {"a data chunk that claims 4 GB", Riff({Chunk("fmt ", fmt8), Chunk("data", kData, 0xFFFFFFFF)}), false},
        {"the data chunk outside the RIFF chunk", cutRiff, false},
        {"cut inside the format", Bytes(cutRiff.begin(), cutRiff.begin() + 24), false},
        {"empty", {}, false},
    };
}

// The wave after a load: the chunk's format and data, or (refused) the
// silence it was made with.
void ExpectLoadResult(const CWave& wave, const RiffCase& c, BOOL loaded)
{
    EXPECT_EQ(loaded, c.loads ? TRUE : FALSE);
    const WAVEFORMATEX* f = wave.GetFormat();
    if (c.loads) {
        EXPECT_EQ(SamplesOf(wave), kData);
        EXPECT_EQ(f->nSamplesPerSec, 22050u);
        EXPECT_EQ(f->nAvgBytesPerSec, 22050u);
        EXPECT_EQ(f->nBlockAlign, 1);
        EXPECT_EQ(f->wBitsPerSample, 8);
        EXPECT_EQ(f->cbSize, c.cbSize);
        // The first data byte is 0x10, so the sample is (16 - 128) x 256 = -28672.
        EXPECT_EQ(wave.GetSample(0), (0x10 - 128) * 256);
    } else {
        EXPECT_EQ(SamplesOf(wave), Bytes(16, 128));
        EXPECT_EQ(f->nSamplesPerSec, 11025u);
    }
}

// Loads the image into wave as the "WAVE" resource it would be.
BOOL LoadAsResource(CWave& wave, const Bytes& image)
{
    const TypedResource table[] = {{4711, "WAVE", image.data(), image.size()}};
    CTypedResources::Register(table, 1);
    const BOOL loaded = wave.LoadResource(4711);
    // The table is a local array, so it has to be taken out of the registry before the function
    // returns.
    CTypedResources::Unregister(table);
    return loaded;
}

TEST(Wave, LoadResourceReadsPcmRiffWaveData)
{
    for (const RiffCase& c : RiffCases()) {
        SCOPED_TRACE(c.name);
        // A new wave for every image, since a refused load is recognised by the default silence
        // still being there.
        CWave wave;
        const BOOL loaded = LoadAsResource(wave, c.image);
        ExpectLoadResult(wave, c, loaded);
    }
}

TEST(Wave, LoadResourceWantsTheNumberAndTheTypeWave)
{
    const Bytes image = RiffCases().front().image;
    const TypedResource table[] = {{7, "wave", image.data(), image.size()}, {8, "RCDATA", image.data(), image.size()}};
    CTypedResources::Register(table, 2);
    CWave wave;
    // Number 8 exists but under another type, and number 9 does not exist at all; both must be
    // refused.
    EXPECT_FALSE(wave.LoadResource(8));
    EXPECT_FALSE(wave.LoadResource(9));
    EXPECT_EQ(SamplesOf(wave), Bytes(16, 128));
    EXPECT_TRUE(wave.LoadResource(7));   // the type in any letter case
    CTypedResources::Unregister(table);
}

TEST(Wave, LoadFileReadsTheSameDataOrSaysWhyNot)
{
    TempDir dir;
    for (const RiffCase& c : RiffCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("sound.wav");
        TempDir::WriteAll(path, c.image);
        harness::CScriptedMessageBoxes boxes;
        // A refused image must bring up exactly one message, a loaded one none; the count below
        // checks both.
        if (!c.loads)
            boxes.Expect("Failed to load file", IDOK);
        CWave wave;
        const BOOL loaded = wave.LoadFile(path.c_str());
        ExpectLoadResult(wave, c, loaded);
        EXPECT_EQ(boxes.Count(), c.loads ? 0 : 1);
        EXPECT_FALSE(boxes.HadUnexpected());
    }

    // A file that is missing, or that another holds for writing, is not
    // opened.
    const std::string held = dir.File("held.wav");
    TempDir::WriteAll(held, RiffCases().front().image);
    CFile holder;
    // Exclusive sharing denies the file to every other open, even though the holder itself only
    // reads.
    ASSERT_TRUE(holder.Open(held.c_str(), CFile::modeRead | CFile::shareExclusive));
    for (const std::string& path : {dir.File("missing.wav"), held}) {
        SCOPED_TRACE(path);
        harness::CScriptedMessageBoxes boxes;
        boxes.Expect("Failed to open file", IDOK);
        CWave wave;
        EXPECT_FALSE(wave.LoadFile(path.c_str()));
        EXPECT_EQ(boxes.Count(), 1);
        EXPECT_FALSE(boxes.HadUnexpected());
    }
    holder.Close();
    CWave wave;
    // The same file loads once the holder has closed it, so the refusal above came from the
    // sharing and not from the contents.
    EXPECT_TRUE(wave.LoadFile(held.c_str()));
}

// Without a path the user picks the file: existing files of the wave
// filter, no read-only box; cancelling loads nothing and says nothing.
TEST(Wave, LoadFileWithoutAPathAsksForTheFile)
{
    TempDir dir;
    const std::string path = dir.File("chosen.wav");
    TempDir::WriteAll(path, RiffCases().front().image);

    int asked = 0;
    int answer = IDCANCEL;
    // The hook captures by reference, so changing answer between the two loads turns the first
    // dialog into a cancel and the second into an OK.
    CFileDialog::SetAnswerHook([&](CFileDialog& dialog) {
        ++asked;
        EXPECT_TRUE(dialog.IsOpenDialog());
        EXPECT_EQ(dialog.GetFlags() & (OFN_FILEMUSTEXIST | OFN_HIDEREADONLY), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
        const auto& filters = dialog.GetFilters();
        EXPECT_EQ(filters.size(), 2u);
        // EXPECT_EQ does not stop the hook, so this test keeps the indexing below inside the list.
        // An ASSERT would not compile here because the lambda returns a value.
        if (filters.size() == 2) {
            EXPECT_STREQ(filters[0].first, "Wave files (*.WAV)");
            EXPECT_STREQ(filters[0].second, "*.WAV");
            EXPECT_STREQ(filters[1].first, "All files (*.*)");
            EXPECT_STREQ(filters[1].second, "*.*");
        }
        // The path is set even when the dialog is cancelled, so the first load has to go by the
        // answer and not by the path.
        dialog.SetPathName(path.c_str());
        return answer;
    });
    harness::CScriptedMessageBoxes boxes;
    CWave wave;
    EXPECT_FALSE(wave.LoadFile(nullptr));
    EXPECT_EQ(SamplesOf(wave), Bytes(16, 128));
    answer = IDOK;
    EXPECT_TRUE(wave.LoadFile(""));
    EXPECT_EQ(SamplesOf(wave), kData);
    // The hook refers to locals of this test and must be gone before they are.
    CFileDialog::SetAnswerHook({});
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(boxes.Count(), 0);
}

// ------------------------------------------------------------ playing

// Counts the device's returns of its buffer.
class CDoneWave : public CWave {
public:
    int done = 0;
    // Called when the buffer comes back; the tests pump messages until the count reaches the
    // number they wait for.
    void OnPlayDone() override { ++done; }
};

// Points ALSA at a configuration of the test's own for the test's length.
class WavePlaying : public testing::Test {
protected:
    void UseConfiguration(const std::string& text)
    {
        const std::string path = m_dir.File("asound.conf");
        TempDir::WriteAll(path, Bytes(text.begin(), text.end()));
        // ALSA takes its configuration from this variable, so it has to be set before the first
        // Play of a test. The 1 replaces a value that is already set.
        setenv("ALSA_CONFIG_PATH", path.c_str(), 1);
    }
    // The null device, recording what it is given in a file.
    void UseRecordingNullDevice()
    {
        UseConfiguration(R"(pcm.!default { type file slave.pcm { type null } file ")" + Played() +
                         R"(" format "raw" })");
    }
    std::string Played() const { return m_dir.File("played.raw"); }
    Bytes PlayedBytes() const { return TempDir::ReadAll(Played()); }

    void TearDown() override
    {
        // This runs after the test body's windows and waves are destroyed, so a buffer still
        // prepared here was leaked by the test.
        EXPECT_EQ(CountPreparedWaveHeaders(), 0);
        unsetenv("ALSA_CONFIG_PATH");
    }

    TempDir m_dir;
};

TEST_F(WavePlaying, APlayedWaveComesBackFromTheNullDevice)
{
    UseConfiguration("pcm.!default { type null }\n");
    CWaveOutWnd window;
    CDoneWave wave;
    ASSERT_TRUE(wave.Play(&window, FALSE));
    // The null device finishes at once, yet the wave still counts as playing, because the returned
    // buffer is only handled when messages are pumped below.
    EXPECT_TRUE(wave.IsPlaying());
    EXPECT_EQ(wave.GetOutputWnd(), &window);
    EXPECT_NE(window.GetDevice(), nullptr);
    EXPECT_TRUE(window.GetSafeHwnd());
    EXPECT_EQ(window.GetOutstandingCount(), 1);

    ASSERT_TRUE(harness::PumpUntil([&] { return wave.done > 0; }));
    EXPECT_EQ(wave.done, 1);
    EXPECT_FALSE(wave.IsPlaying());
    // The last buffer back closes the device and the window.
    EXPECT_EQ(window.GetDevice(), nullptr);
    EXPECT_FALSE(window.GetSafeHwnd());
    EXPECT_EQ(window.GetOutstandingCount(), 0);
}

TEST_F(WavePlaying, TheDeviceIsGivenTheSamplesOnceOrAThousandTimesLooped)
{
    UseRecordingNullDevice();
    CWaveOutWnd window;
    CDoneWave wave;
    ASSERT_TRUE(wave.Create(5, 22050, 16));
    // The samples are -2000, -1000, 0, 1000 and 2000. Being all different, they show a wrong order
    // or a shifted repeat in the recorded file.
    for (int i = 0; i < 5; ++i)
        wave.SetSample(i, i * 1000 - 2000);
    const Bytes samples = SamplesOf(wave);

    ASSERT_TRUE(wave.Play(&window, FALSE));
    ASSERT_TRUE(harness::PumpUntil([&] { return wave.done == 1; }));
    EXPECT_EQ(PlayedBytes(), samples);

    // The null device takes samples as fast as they come, so the loop ends
    // by itself.
    ASSERT_TRUE(wave.Play(&window, TRUE));
    ASSERT_TRUE(harness::PumpUntil([&] { return wave.done == 2; }));
    Bytes thousand;
    for (int i = 0; i < 1000; ++i)
        thousand.insert(thousand.end(), samples.begin(), samples.end());
    // The recording holds the 10,000 looped bytes alone, without the 10 of the first play, because
    // the file is started afresh when the device opens again.
    EXPECT_EQ(PlayedBytes(), thousand);
    EXPECT_EQ(window.GetDevice(), nullptr);
}

TEST_F(WavePlaying, StopReturnsALoopedBufferAndTheDeviceClosesAfterTheLastOne)
{
    UseRecordingNullDevice();
    CWaveOutWnd window;
    CDoneWave first;
    CDoneWave second;
    // The same rate and width as the default wave in first, so that both can play on one open
    // device.
    ASSERT_TRUE(second.Create(2000, 11025, 8));
    ASSERT_TRUE(first.Play(&window, TRUE));
    ASSERT_TRUE(second.Play(&window, TRUE));
    EXPECT_EQ(window.GetOutstandingCount(), 2);

    second.Stop();   // the device returns both buffers
    ASSERT_TRUE(harness::PumpUntil([&] { return first.done + second.done == 2; }));
    EXPECT_EQ(first.done, 1);
    EXPECT_EQ(second.done, 1);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_FALSE(second.IsPlaying());
    EXPECT_EQ(window.GetDevice(), nullptr);
    // Where the stop falls depends on timing, so only an upper limit is sure: a thousand rounds of
    // 16 and of 2000 bytes, 2,016,000 in all.
    EXPECT_LE(PlayedBytes().size(), 1000u * 16 + 1000u * 2000);

    // Stopping a wave that is not playing touches no device.
    first.Stop();
    // A wrongly reported return would arrive as a message, so the queue gets some time before the
    // count is checked.
    harness::PumpFor(20);
    EXPECT_EQ(first.done, 1);
}

TEST_F(WavePlaying, WithoutAWindowTheProgramsOwnPlaysTheWave)
{
    UseConfiguration("pcm.!default { type null }\n");
    CDoneWave wave;
    ASSERT_TRUE(wave.Play());
    EXPECT_EQ(wave.GetOutputWnd(), &g_WaveOutWnd);
    ASSERT_TRUE(harness::PumpUntil([&] { return wave.done == 1; }));
    // This window is shared by the whole program, so it has to be closed again when the test ends.
    EXPECT_EQ(g_WaveOutWnd.GetDevice(), nullptr);
    EXPECT_FALSE(g_WaveOutWnd.GetSafeHwnd());
}

TEST_F(WavePlaying, WithNoUsableDeviceThePlayFails)
{
    for (const char* configuration : {"pcm.!default \"vocatrix_no_such_device\"\n", ""}) {
        SCOPED_TRACE(configuration);
        UseConfiguration(configuration);
        CWaveOutWnd window;
        CDoneWave wave;
        EXPECT_FALSE(wave.Play(&window, FALSE));
        EXPECT_FALSE(wave.IsPlaying());
        EXPECT_EQ(window.GetDevice(), nullptr);
        EXPECT_EQ(window.GetOutstandingCount(), 0);
        // Pumping gives a stray notification the chance to arrive; a play that failed must not
        // report itself as done.
        harness::PumpFor(20);
        EXPECT_EQ(wave.done, 0);
        // Closing succeeds even though no device was opened.
        EXPECT_TRUE(window.Close());
        EXPECT_FALSE(window.GetSafeHwnd());
    }
}

// A wave loaded with a format the device cannot play while another plays:
// only the format is asked about, and the answer is no.
TEST_F(WavePlaying, AFormatTheOpenDeviceCannotPlayIsRefused)
{
    UseConfiguration("pcm.!default { type null }\n");
    CDoneWave twelveBits;
    // Create refuses a width of 12 bits, so such a wave can only be made by loading one.
    ASSERT_TRUE(
        LoadAsResource(twelveBits, Riff({Chunk("fmt ", PcmFormat(1, 1, 22050, 12)), Chunk("data", Bytes(6, 0))})));

    CWaveOutWnd window;
    CDoneWave playing;
    // No messages are pumped between the two plays, so the looped wave still holds the device when
    // the second one asks.
    ASSERT_TRUE(playing.Play(&window, TRUE));
    EXPECT_FALSE(twelveBits.Play(&window, FALSE));
    EXPECT_FALSE(twelveBits.IsPlaying());
    EXPECT_EQ(window.GetOutstandingCount(), 1);
    playing.Stop();
    ASSERT_TRUE(harness::PumpUntil([&] { return playing.done == 1; }));
    EXPECT_EQ(twelveBits.done, 0);
}

// The device plays whole sample frames: a 16-bit wave of an odd number of
// bytes opens it but is not taken. The failed play leaves the wave not
// playing and its buffer unprepared.
TEST_F(WavePlaying, AFailedPlayLeavesTheWaveNotPlayingAndNoBufferPrepared)
{
    UseConfiguration("pcm.!default { type null }\n");
    CDoneWave wave;
    // One frame of 16-bit mono takes two bytes, so three bytes end in the middle of a frame.
    ASSERT_TRUE(LoadAsResource(wave, Riff({Chunk("fmt ", PcmFormat(1, 1, 22050, 16)), Chunk("data", {1, 2, 3})})));

    CWaveOutWnd window;
    EXPECT_FALSE(wave.Play(&window, FALSE));
    EXPECT_FALSE(wave.IsPlaying());
    // Checked while the wave and its window still exist, so the failed play itself must have
    // released the buffer and not a destructor.
    EXPECT_EQ(CountPreparedWaveHeaders(), 0);
    EXPECT_EQ(window.GetOutstandingCount(), 0);
    // The device opened for the play stays open until closed.
    EXPECT_NE(window.GetDevice(), nullptr);
    // The device normally closes when the last buffer comes back. None was taken here, so the test
    // has to close it.
    EXPECT_TRUE(window.Close());
    EXPECT_EQ(window.GetDevice(), nullptr);
}

}   // namespace
