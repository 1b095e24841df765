// The audio manager over the engine's mixer and its recording output: clips loaded once by
// key, the cross-fade of the music between the two sources, effects on the music's source,
// and the audio actions and their behaviours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/audio/AudioAction.h"
#include "battlefield/audio/AudioManager.h"
#include "battlefield/audio/engine/AudioActionKBehavior.h"
#include "battlefield/support/ActionStubs.h"
#include "core/basic/KObject.h"
#include "core/structure/ManualKeyHolder.h"
#include "data/resource/Keys.h"
#include "platform/engine/AudioOutput.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Engine.h"
#include "support/EngineTest.h"
#include "support/TestEnvironment.h"

namespace {

using battlefieldtest::CompletionCounter;
using kel::audio::AudioManager;
using kel::structure::Key;
using platform::AudioSource;
using platform::RecordingAudioOutput;

const Key& Track() {
    return kel::resource::Keys::Audio().Track;
}
const Key& Effect() {
    return kel::resource::Keys::Audio().Effect;
}
// The parent key comes first when a key is written out, so Music("A") reads "Music.A". With the
// resource key Track behind it, that gives the address "Music.A.Track" under which the fixture
// adds the clip.
Key Music(const char* a_name) {
    return Key(a_name, Key("Music"));
}

// Gives each test three music clips of 4 s and one click of 0.1 s, all mono at 6000 samples a
// second. Every clip holds one constant level, so a mixed sample is simply level times volume and
// tests can check it by hand. The clips are only registered here; a test still has to load them
// through the manager.
class Audio : public testsupport::EngineTest {
protected:
    Audio() {
        Engine().Audio().SetFormat({6000, 1});
        Engine().Audio().SetOutput(output);
        for (const char* name : {"A", "B", "C"}) {
            AddClip(std::string("Music.") + name + ".Track", 4.0F, 0.5F);
        }
        AddClip("Sound.Click.Effect", 0.1F, 1.0F);
        manager = AudioManager::Instance();
    }
    void AddClip(const std::string& a_address, float a_seconds, float a_level) {
        // The sample count is seconds times the rate: 4 s gives 24000 samples. Rate and channel
        // count repeat the output format set in the constructor, so change them together.
        AddAsset(a_address,
                 std::make_shared<platform::AudioClip>(
                     a_address, 6000, 1,
                     std::vector<float>(static_cast<std::size_t>(a_seconds * 6000.0F), a_level)));
    }
    // Loads the clips and waits for them.
    void Loaded(std::initializer_list<Key> a_ids) {
        for (const Key& id : a_ids) {
            (void)manager->Load(id, Track());
        }
        // A load finishes in a later frame, not inside Load, and one frame is enough for the clips
        // registered here.
        StepFrames(1);
    }
    // The volume of a source (by its number in the mixer) in every block recorded, -1 where
    // it did not sound.
    std::vector<float> Volumes(int a_source) const {
        // The result has one entry per block, so an index in it is also a block number. A volume
        // of 0 means a source that plays silently, which is why a missing voice needs the separate
        // value -1. One-shot voices are skipped because they carry the same source number and
        // would overwrite the volume of the music.
        std::vector<float> volumes;
        for (const platform::AudioBlock& block : output->Blocks()) {
            float volume = -1.0F;
            for (const platform::VoiceLevel& voice : block.voices) {
                if (voice.source == a_source && !voice.oneShot) {
                    volume = voice.volume;
                }
            }
            volumes.push_back(volume);
        }
        return volumes;
    }
    // Counts over the whole call record of the source, so a caller that wants the writes of one
    // frame has to subtract an earlier count.
    static int VolumeSets(const AudioSource& a_source) {
        return static_cast<int>(std::count_if(
            a_source.Calls().begin(), a_source.Calls().end(), [](const AudioSource::Call& a_call) {
                return a_call.kind == AudioSource::CallKind::SetVolume;
            }));
    }

    // Created by its initialiser before the constructor body runs, where the engine is given it.
    // The fixture keeps its own share so that tests can read the blocks back.
    std::shared_ptr<RecordingAudioOutput> output = std::make_shared<RecordingAudioOutput>();
    AudioManager* manager = nullptr;
};

TEST_F(Audio, AClipIsLoadedOnceAndALoadStillUnderWayIsTheLoadInFlight) {
    const auto first = manager->Load(Music("A"), Track());
    // No frame has passed since the first call, so the same handle must come back instead of a
    // second load.
    const auto again = manager->Load(Music("A"), Track());
    EXPECT_FALSE(first->Completed());
    EXPECT_EQ(again, first) << "the load in flight, not a completed stand-in";
    EXPECT_TRUE(manager->IsLoading(Music("A")));
    // A request for music whose clip is still loading is dropped, not kept for later: the check at
    // the end of the test finds no voice in any block, including those recorded after the clip
    // arrived.
    manager->PlayMusic(Music("A"));
    EXPECT_EQ(manager->SecondMusicSource()->Clip(), nullptr) << "nothing plays before the clip";
    StepFrames(1);
    EXPECT_TRUE(first->Completed());
    EXPECT_TRUE(manager->HasClip(Music("A")));
    EXPECT_FALSE(manager->IsLoading(Music("A")));
    EXPECT_TRUE(manager->Load(Music("A"), Track())->Completed());

    const auto missing = manager->Load(Music("Missing"), Track());
    StepFrames(1);
    EXPECT_TRUE(missing->Completed()) << "a missing asset completes too";
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AssetResource Audio.Track in Category Music.Missing cannot be found!"), 1U);
    // The failed load is remembered as finished, so asking again gives a completed handle without
    // a frame in between.
    EXPECT_TRUE(manager->Load(Music("Missing"), Track())->Completed());
    manager->PlayMusic(Music("Missing"));
    manager->PlayEffect(Music("Missing"));
    // Unlike "Missing", this key was never passed to Load; both cases must stay silent.
    manager->PlayMusic(Music("Unknown"));
    StepFrames(1);
    for (const platform::AudioBlock& block : output->Blocks()) {
        EXPECT_TRUE(block.voices.empty());
    }
}

TEST_F(Audio, TheFirstTrackFadesInOnTheSecondSourceOverTwoSecondsAndTheSourcesSwap) {
    Loaded({Music("A")});
    // Both pointers are taken before PlayMusic, because the manager swaps the roles of its sources
    // there and the same getters then answer the other way round.
    AudioSource* first = manager->MainMusicSource();
    AudioSource* second = manager->SecondMusicSource();
    ASSERT_NE(first, second);
    EXPECT_TRUE(second->Loop());
    manager->PlayMusic(Music("A"));
    EXPECT_EQ(manager->MainMusicSource(), second);
    EXPECT_EQ(second->Clip()->Name(), "Music.A.Track");
    EXPECT_TRUE(second->IsPlaying());
    // Drops the block recorded while loading, so that index 0 is the first frame of the fade.
    output->Clear();
    // Frames run at 60 a second, so the two-second fade takes 120 of them, and one more shows
    // where it settles.
    StepFrames(121);
    const std::vector<float> volumes = Volumes(2);
    ASSERT_EQ(volumes.size(), 121U);
    for (std::size_t i = 1; i < volumes.size(); ++i) {
        ASSERT_GE(volumes[i], volumes[i - 1]) << i;
    }
    // Index 59 is the 60th frame, one second in. The volume moves by about 1/120 a frame, roughly
    // 0.008, so the tolerance of 0.02 allows an offset of two frames.
    EXPECT_NEAR(volumes[59], 0.5F, 0.02F) << "halfway after a second";
    EXPECT_FLOAT_EQ(volumes.back(), 1.0F) << "lands exactly on 1";
    // The clip level 0.5 times the volume 1 gives 0.5.
    EXPECT_FLOAT_EQ(output->Blocks().back().samples.back(), 0.5F);
    manager->PlayMusic(Music("A"));
    EXPECT_EQ(manager->MainMusicSource(), second) << "the main source holds it already";
}

TEST_F(Audio, AnotherTrackCrossFadesAndTheOldOneLoopsOnSilent) {
    Loaded({Music("A"), Music("B")});
    manager->PlayMusic(Music("A"));
    // 150 frames are 2.5 s, so the first fade has ended and the next one starts from volumes of
    // exactly 1 and 0.
    StepFrames(150);
    AudioSource* a = manager->MainMusicSource();
    manager->PlayMusic(Music("B"));
    AudioSource* b = manager->MainMusicSource();
    EXPECT_NE(a, b);
    output->Clear();
    StepFrames(60);
    const platform::AudioBlock& halfway = output->Blocks().back();
    ASSERT_EQ(halfway.voices.size(), 2U);
    // The two volumes add up to 1 because one falls as fast as the other rises. Mixed, that is 0.5
    // * 0.5 + 0.5 * 0.5 = 0.5, the level of a single track at full volume.
    EXPECT_NEAR(halfway.voices[0].volume + halfway.voices[1].volume, 1.0F, 0.02F);
    EXPECT_NEAR(halfway.samples.back(), 0.5F, 0.01F) << "two halves of the same level";
    StepFrames(400);  // past the end of the 4 s clips: both loop
    // The old source is faded to 0 but not stopped, so it keeps its clip and goes on looping.
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_FLOAT_EQ(a->Volume(), 0.0F);
    EXPECT_EQ(a->Clip()->Name(), "Music.A.Track");
    EXPECT_FLOAT_EQ(b->Volume(), 1.0F);

    (void)manager->Load(Key("Click", Key("Sound")), Effect());
    StepFrames(1);
    manager->PlayEffect(Key("Click", Key("Sound")));
    EXPECT_EQ(b->OneShotCount(), 1U) << "on the source that holds the new music";
    EXPECT_EQ(a->OneShotCount(), 0U);
}

// Three track changes 0.3 s apart: every source's volume is set by one fade at a time, so it
// moves one way between two changes and is written at most once a frame.
TEST_F(Audio, QuickTrackChangesNeverLetTwoFadesSetOneSourcesVolume) {
    Loaded({Music("A"), Music("B"), Music("C")});
    AudioSource* sources[] = {manager->MainMusicSource(), manager->SecondMusicSource()};
    output->Clear();
    std::vector<std::map<const AudioSource*, int>> setsPerFrame;
    int frame = 0;
    // Steps frame by frame and notes how often each source's volume was set within that frame. The
    // first count is taken after PlayMusic has returned, so a volume written by PlayMusic itself
    // is not charged to a fade.
    const auto step = [&](int a_frames) {
        for (int i = 0; i < a_frames; ++i, ++frame) {
            std::map<const AudioSource*, int> before;
            for (const AudioSource* source : sources) {
                before[source] = VolumeSets(*source);
            }
            StepFrames(1);
            std::map<const AudioSource*, int> sets;
            for (const AudioSource* source : sources) {
                sets[source] = VolumeSets(*source) - before[source];
            }
            setsPerFrame.push_back(sets);
        }
    };
    // A fade lasts about 120 frames and the changes come 18 apart, so every change after the first
    // arrives in the middle of a fade.
    const std::vector<int> changes = {0, 18, 36, 54};  // frames: 0.3 s apart
    const Key tracks[] = {Music("A"), Music("B"), Music("C"), Music("A")};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        manager->PlayMusic(tracks[i]);
        // The last change gets 180 frames, 3 s, which is long enough for its fade to finish before
        // the final volumes are checked.
        step(i + 1 < changes.size() ? changes[i + 1] - changes[i] : 180);
    }
    for (std::size_t i = 0; i < setsPerFrame.size(); ++i) {
        for (const auto& [source, count] : setsPerFrame[i]) {
            ASSERT_LE(count, 1) << "frame " << i << ": two fades wrote one source";
        }
    }
    for (const int number : {1, 2}) {
        const std::vector<float> volumes = Volumes(number);
        for (std::size_t change = 0; change < changes.size(); ++change) {
            // Block changes[change] is the first one recorded after that change. Starting one
            // later keeps both compared blocks inside the window: for the change at 18, i runs
            // from 19 to 35 and compares blocks 18 to 35. A jump at the change itself is therefore
            // not judged.
            const std::size_t from = static_cast<std::size_t>(changes[change]) + 1U;
            const std::size_t to = change + 1 < changes.size()
                                       ? static_cast<std::size_t>(changes[change + 1])
                                       : volumes.size();
            // Starts anew for each window, since a source may turn around at a track change but
            // not between two of them.
            int direction = 0;
            for (std::size_t i = from; i < to; ++i) {
                // Blocks without a voice and steps without movement say nothing about direction,
                // so they leave the one found so far in place.
                if (volumes[i] < 0.0F || volumes[i - 1] < 0.0F || volumes[i] == volumes[i - 1]) {
                    continue;
                }
                const int now = volumes[i] > volumes[i - 1] ? 1 : -1;
                ASSERT_TRUE(direction == 0 || direction == now)
                    << "source " << number << " turns at block " << i;
                direction = now;
            }
        }
    }
    EXPECT_EQ(manager->MainMusicSource()->Clip()->Name(), "Music.A.Track");
    EXPECT_FLOAT_EQ(manager->MainMusicSource()->Volume(), 1.0F);
    EXPECT_FLOAT_EQ(manager->SecondMusicSource()->Volume(), 0.0F);
}

TEST_F(Audio, ATrackActionCompletesOnceItsFadeStartedAndAnEffectActionNever) {
    Loaded({Music("A")});
    const auto track = kel::basic::KObject::Make<kel::audio::AudioTrackAction>(Music("A"));
    CompletionCounter trackCompleted(*track);
    track->Init();
    track->Play();
    // The clip is already loaded, so completion comes inside Play, with no frame stepped.
    EXPECT_EQ(trackCompleted.Count(), 1);
    EXPECT_EQ(manager->MainMusicSource()->Clip()->Name(), "Music.A.Track");

    const Key click("Click", Key("Sound"));
    const auto effect = kel::basic::KObject::Make<kel::audio::AudioEffectAction>(click);
    CompletionCounter effectCompleted(*effect);
    EXPECT_FALSE(effect->Load()->Completed());
    EXPECT_EQ(effect->Load(), effect->Load()) << "one load";
    effect->Play();
    // The action holds plays made during its load and counts them: two calls must give two
    // one-shots, not one.
    effect->Play();
    EXPECT_EQ(manager->MainMusicSource()->OneShotCount(), 0U) << "the clip is not there yet";
    StepFrames(1);
    EXPECT_EQ(manager->MainMusicSource()->OneShotCount(), 2U) << "both plays, once it came";
    effect->Play();
    EXPECT_EQ(manager->MainMusicSource()->OneShotCount(), 3U);
    // 30 frames are half a second, well past the 0.1 s click, so the missing completion is not a
    // matter of waiting longer.
    StepFrames(30);
    EXPECT_EQ(effectCompleted.Count(), 0);
}

TEST_F(Audio, AnActionPlayedWithoutALoadSaysSo) {
    const auto effect =
        kel::basic::KObject::Make<kel::audio::AudioEffectAction>(Key("Click", Key("Sound")));
    // Neither Init nor Load came first, so Play reports the key in the log.
    effect->Play();
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AudioAction Sound.Click was not initialized or it was not loaded"),
              1U);
}

TEST_F(Audio, ATrackBehaviourMakesAFreshActionAtEveryInitAndPassesItsCompletionOn) {
    platform::SceneObject* room = Engine().CreateObject("Room");
    auto* holder = room->AddBehavior<kel::structure::ManualKeyHolder>();
    // Namespace and key string together form the key "Music.B", which the behaviour on the same
    // object uses for its action.
    holder->SetManualNamespace("Music");
    holder->SetManualKeyString("B");
    auto* music = room->AddBehavior<kel::audio::engine::AudioTrackActionKBehavior>();
    // Played before Init, when there is no action yet; the behaviour logs the same message as an
    // action that was not loaded.
    music->Play();
    EXPECT_EQ(testsupport::EngineLogCount(
                  "AudioAction Music.B was not initialized or it was not loaded"),
              1U);
    CompletionCounter completed(*music);
    music->Init();
    const auto first = music->Action();
    // Play comes before the clip has arrived, so both the music and the completion wait for the
    // load, which the next frame finishes.
    music->Play();
    EXPECT_EQ(completed.Count(), 0) << "the clip loads";
    StepFrames(1);
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_EQ(manager->MainMusicSource()->Clip()->Name(), "Music.B.Track");
    music->Init();
    EXPECT_NE(music->Action(), first);
    EXPECT_TRUE(music->Load()->Completed()) << "loaded once for the process";
    music->Play();
    // The count rises without a frame in between, which shows that the behaviour also listens to
    // the second action, and that a track already on the main source still completes.
    EXPECT_EQ(completed.Count(), 2);
}

}  // namespace
