// Wave files: what encodes decodes back, and every malformed file is refused with a reason.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/AssetCatalogue.h"
#include "platform/engine/AssetKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PackagedAudio.h"
#include "platform/engine/WaveFile.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using platform::AudioClip;
using platform::DecodeWave;
using platform::EncodeWave;

// Checks the wave codec from both ends and the loading of packaged clips built on it. A small
// encoded clip is the common starting point: it is decoded back as it is, decoded with a foreign
// chunk put in, or spoiled by one edit at a fixed byte offset and then refused with an exact
// reason. The edits rely on the 44-byte header that the encoder writes, so a change to that layout
// moves their offsets. The last tests feed the same bytes through a resource list into the asset
// catalogue and read the warnings back from the engine's log.
void PutU32(Bytes& a_bytes, std::size_t a_at, std::uint32_t a_value) {
    for (std::size_t i = 0; i < 4U; ++i) {
        // Lowest byte first, as RIFF stores numbers: 10 becomes 0A 00 00 00. The bounds-checked
        // access throws when an offset lies outside the file, so a patch can never lengthen it.
        a_bytes.at(a_at + i) = static_cast<std::uint8_t>(a_value >> (8U * i));
    }
}

// Six samples in two channels are three frames. At two bytes a sample that is 12 bytes of data and
// 56 bytes in all, figures the later tests count on.
Bytes Stereo() {
    return EncodeWave(AudioClip("Tone", 8000, 2, {0.5F, -0.5F, 1.0F, -1.0F, 0.0F, 0.25F}));
}

TEST(WaveFiles, WhatIsEncodedDecodesToTheSameClipAtSixteenBits) {
    const Bytes bytes = EncodeWave(AudioClip("Tone", 8000, 2, {0.5F, -0.5F, 2.0F, -1.0F}));
    // The header's 44 bytes and four samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44U + 8U);
    std::string error;
    const auto clip = DecodeWave("Back", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Name(), "Back");
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    ASSERT_EQ(clip->Samples().size(), 4U);
    // 0.5 times 32767 is 16383.5, which no 16-bit integer holds, so the sample may come back one
    // step off.
    EXPECT_NEAR(clip->Samples()[0], 0.5F, 1.0F / 32767.0F);
    EXPECT_NEAR(clip->Samples()[1], -0.5F, 1.0F / 32767.0F);
    EXPECT_FLOAT_EQ(clip->Samples()[2], 1.0F) << "clamped when written";
    // Length counts frames, not samples: four samples in two channels are two frames.
    EXPECT_FLOAT_EQ(clip->Length(), 2.0F / 8000.0F);

    // A clip without samples is still a valid file, so decoding must give a clip and not the null
    // that means refusal.
    const auto silent = DecodeWave("Silent", EncodeWave(AudioClip("Silent", 3.0F)), error);
    ASSERT_NE(silent, nullptr) << error;
    EXPECT_FALSE(silent->HasSamples());
}

TEST(WaveFiles, ChunksOfOtherKindsArePassedOverWithTheirPadByte) {
    Bytes bytes = Stereo();
    // A "LIST" chunk of 3 bytes and its pad byte between the format and the data.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // The format chunk takes the 24 bytes from 12 to 36, so offset 36 is where the data chunk
    // began.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    // The RIFF size leaves out its own first 8 bytes: 56 + 12 - 8 = 60.
    PutU32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8U));
    std::string error;
    const auto clip = DecodeWave("Tone", bytes, error);
    ASSERT_NE(clip, nullptr) << error;
    // A reader that forgot the pad byte would look for the data chunk one byte too early and miss
    // these frames.
    EXPECT_EQ(clip->FrameCount(), 3U);
}

struct Malformed {
    const char* name;
    std::function<void(Bytes&)> spoil;
    const char* reason;

    // GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const Malformed& a_case, std::ostream* a_out) { *a_out << a_case.name; }
};

class MalformedWaves : public ::testing::TestWithParam<Malformed> {};

TEST_P(MalformedWaves, AreRefusedWithTheirReason) {
    Bytes bytes = Stereo();
    GetParam().spoil(bytes);
    std::string error;
    EXPECT_EQ(DecodeWave("Tone", bytes, error), nullptr) << GetParam().name;
    EXPECT_EQ(error, GetParam().reason) << GetParam().name;
}

// Offsets in the 56-byte file: format size at 16, sample format at 20, channels at 22, rate at 24,
// bits at 34, data size at 40. The huge size also guards against 32-bit wrapping, since 44 +
// 0xFFFFFFF0 would come out as 28 and seem to fit.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedWaves,
    ::testing::Values(
        Malformed{"empty", [](Bytes& a_bytes) { a_bytes.clear(); }, "not a RIFF WAVE file"},
        Malformed{"another container", [](Bytes& a_bytes) { a_bytes[8] = 'A'; },
                  "not a RIFF WAVE file"},
        Malformed{"data cut short", [](Bytes& a_bytes) { a_bytes.resize(a_bytes.size() - 1U); },
                  "a chunk is cut short"},
        Malformed{"a huge chunk size", [](Bytes& a_bytes) { PutU32(a_bytes, 40, 0xFFFFFFF0U); },
                  "a chunk is cut short"},
        Malformed{"a short format chunk", [](Bytes& a_bytes) { PutU32(a_bytes, 16, 8U); },
                  "the format chunk is too short"},
        Malformed{"floating point samples", [](Bytes& a_bytes) { a_bytes[20] = 3; },
                  "only 16-bit integer PCM is read"},
        Malformed{"eight bits", [](Bytes& a_bytes) { a_bytes[34] = 8; },
                  "only 16-bit integer PCM is read"},
        Malformed{"three channels", [](Bytes& a_bytes) { a_bytes[22] = 3; },
                  "the format's channels, rate or block size are wrong"},
        Malformed{"rate zero", [](Bytes& a_bytes) { PutU32(a_bytes, 24, 0U); },
                  "the format's channels, rate or block size are wrong"},
        Malformed{"half a frame of data",
                  [](Bytes& a_bytes) {
                      // A frame is 4 bytes, so 10 bytes are two and a half. The file shrinks by
                      // the same 2 bytes, or the chunk would be refused as cut short instead.
                      PutU32(a_bytes, 40, 10U);
                      a_bytes.resize(a_bytes.size() - 2U);
                  },
                  "the data is no whole number of frames"},
        Malformed{"data before the format",
                  [](Bytes& a_bytes) {
                      // Copied before the erase, which removes the originals; appending the copy
                      // leaves the data chunk first and the format last.
                      const Bytes format(a_bytes.begin() + 12, a_bytes.begin() + 36);
                      a_bytes.erase(a_bytes.begin() + 12, a_bytes.begin() + 36);
                      a_bytes.insert(a_bytes.end(), format.begin(), format.end());
                  },
                  "the data comes before the format"},
        Malformed{"no data", [](Bytes& a_bytes) { a_bytes.resize(36); }, "there is no data chunk"},
        Malformed{"no format", [](Bytes& a_bytes) { a_bytes.resize(12); },
                  "there is no format chunk"}),
    [](const ::testing::TestParamInfo<Malformed>& a_info) {
        std::string name = a_info.param.name;
        for (char& c : name) {
            // GoogleTest takes only letters, digits and underscores in a parameter's name, so
            // "rate zero" becomes "rate_zero".
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

class PackagedClips : public testsupport::EngineTest {};

TEST_F(PackagedClips, TheListedClipsGoIntoTheCatalogueAndEveryBadLineIsPassedOverWithAWarning) {
    const Bytes wave = Stereo();
    testsupport::WriteResource("Audio/Music.Main.Track.wav", std::string(wave.begin(), wave.end()));
    testsupport::WriteResource("Audio/Broken.wav", "RIFF");
    Engine().Assets().Add("Taken.Effect", std::make_shared<AudioClip>("Taken", 1.0F));
    testsupport::WriteResource("Audio/Clips.txt",
                               "# the game's clips\n"
                               "\n"
                               "Music.Main.Track Audio/Music.Main.Track\n"
                               "Sound.Missing.Effect Audio/Missing\n"
                               "Sound.Broken.Effect Audio/Broken\n"
                               "Sound.Outside.Effect ../Audio/Music.Main.Track\n"
                               "Taken.Effect Audio/Music.Main.Track\n"
                               "Sound.Lonely.Effect\n"
                               "One Two Three\n");
    EXPECT_EQ(platform::RegisterPackagedAudio(Engine().Assets()), 1U);
    const auto load = Engine().Assets().LoadAsync<AudioClip>("Music.Main.Track");
    StepFrames(1);
    ASSERT_NE(load->Result(), nullptr);
    EXPECT_EQ(load->Result()->Name(), "Music.Main.Track");
    EXPECT_EQ(load->Result()->FrameCount(), 3U);
    for (const char* warning :
         {"Audio/Clips line 4: there is no packaged resource Audio/Missing",
          "Audio/Clips line 5: Audio/Broken is no clip: not a RIFF WAVE file",
          "Audio/Clips line 6: there is no packaged resource ../Audio/Music.Main.Track",
          "Audio/Clips line 7: the address Taken.Effect is taken",
          "Audio/Clips line 8: a clip line is an address and a resource name",
          "Audio/Clips line 9: a clip line is an address and a resource name"}) {
        EXPECT_EQ(testsupport::EngineLogCount(warning), 1U) << warning;
    }
}

TEST_F(PackagedClips, WithoutAListNothingIsRegistered) {
    EXPECT_EQ(platform::RegisterPackagedAudio(Engine().Assets()), 0U);
}

}  // namespace
