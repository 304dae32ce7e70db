#pragma once
// The staff's spoken messages: every message template's text read out by
// eSpeak NG when the world is written, in one of three voices chosen by the
// speaker's row of the speech table, so that the coach, the president and
// the rest of the staff do not sound alike.
#include <espeak-ng/speak_lib.h>

#include <cstddef>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/world/Templates.h"

namespace world::speech {

// eSpeak NG's own rate.
constexpr uint32_t kSynthRate = 22050;

struct Voice {
    const char* name; // eSpeak NG's voice file
    int pitch;        // 0-100, 50 the voice's own
    int range;        // pitch range, 0 monotone
    int rate;         // words a minute
};
// Below the library's full scale: its loudest vowels peak near it.
constexpr int kVolume = 70;

// The coach, the president and the other staff: some four to five
// semitones apart, the two low voices the unhurried ones.
constexpr Voice kVoices[] = {
    {"gmw/en-GB-scotland", 46, 60, 135},
    {"gmw/en-GB-x-rp", 10, 50, 125},
    {"gmw/en", 76, 70, 180},
};
constexpr int kVoiceCount = static_cast<int>(std::size(kVoices));

// The voice of each speaker row (the message's sender category): the
// trainers, then doctor, psychologist, board, scout, youth manager, youth
// scout, groundsman and assistant.
constexpr int kRowVoices[] = {0, 2, 2, 1, 2, 2, 2, 2, 2};

constexpr int kSpeakerRows = static_cast<int>(std::size(kRowVoices));

// The voice a speaker row reads a template in. A message reaches its
// sender's row, or the assistant's when the club has no such staff; any
// other row reads it in the sender's voice, so that no line is spoken in a
// voice that nobody hears.
inline int VoiceOf(int row, const TemplateText& t)
{
    const int speaker = row == t.sender || row == static_cast<int>(kAssistantCategory) ? row : t.sender;
    return speaker >= 0 && speaker < kSpeakerRows ? kRowVoices[speaker] : kRowVoices[kAssistantCategory];
}

// Templates whose fields change the sentence, written again to be said
// without them. The other fields are said generically (SpokenLine).
struct SpokenText {
    uint32_t id;
    const char* text;
};

constexpr SpokenText kSpokenTexts[] = {
    {1011, "The club has opened week after week in debt. The board wants the accounts put right."},
    {1034, "The player has played enough matches to earn the renewal of his contract."},
    {1036, "The player was hurt in training and will be out for a while."},
    {1061, "The team is about to play its first match in a new competition."},
    {1068, "The club has been fined for the floodlights of its ground."},
    {1069, "The club has been fined for the changing rooms of its ground."},
    {1070, "The club has been fined for the access to its ground."},
    {1071, "The club has been fined for the scoreboard of its ground."},
    {1072, "The club has been fined for the sickroom of its ground."},
    {1081, "The club is out of the cup."},
    {1082, "The club is through to the next round of the cup."},
    {1083, "The club is in the cup final."},
    {1094, "The player is in your line-up but cannot play: he is injured."},
    {1095, "The player is in your line-up but is banned."},
    {1105, "Here is my report on the player."},
    {1107, "The player is injured and will be out for a while."},
    {1149, "The player is in your line-up but was sent off: he is banned."},
    {1150, "The player is in your line-up but is banned after too many cards."},
    {1156, "The club shop has sold out of one of its goods."},
    {1167, "The club shop is running out of one of its goods."},
    {1200, "Some food is going out of date next week at the club's bars, cafes and restaurants."},
    {1201, "Some food has sold out at the club's bars, cafes and restaurants."},
    {1202, "Some food went out of date and has been thrown away."},
    {3002, "The player was badly hurt in training and will be out for a long while."},
    {3004, "The player has a serious injury from training and will be out for a while."},
    {5001, "The club has been in debt for weeks. This cannot go on."},
    {6009, "The player could cover another position."},
    {1128, "These are the terms offered to the player."},
    {1129, "Here is the fee offered."},
    {1130, "Here is the fee offered, with a player in the deal."},
    {1131, "Here is the fee offered, with two players in the deal."},
    {1132, "The player has already agreed to move and cannot be part of the deal."},
    {1133, "A player has joined another club as part of the deal."},
    {1134, "Two players have joined another club as part of the deal."},
    {1178, "The player does not want to move as part of the deal."},
    {1179, "The player is not yours to offer in the deal."},
    {1451, "The player would accept a lower buy-out fee."},
    {1452, "The player would sign for a higher wage."},
    {1453, "The player would sign for a higher wage."},
    {1454, "The player would sign a contract of a different length."},
    {1457, "The player would sign a contract of a different length."},
    {1460, "The player would sign for that wage if he is free to go on relegation."},
    {1464, "The player would accept a lower buy-out fee."},
    {1465, "The player would renew for a higher wage."},
    {1466, "The player would renew for a higher wage."},
    {1467, "The player would renew for a different number of years."},
    {1468, "The player would renew for a different number of years."},
    {1469, "The player would renew for that wage if he is free to go on relegation."},
    {6001, "The player does not want to play in that competition."},
    {1005, "A player has retired. A young player takes his place in the squad."},
    {1197, "The other club cannot sign another foreign player."},
};

// The generic words of the remaining fields: a player's name, a club's
// name, and a date or place that the sentence reads well without.
struct FieldWords {
    const char* field;
    const char* words;
};

constexpr FieldWords kFieldWords[] = {
    {"{NJ}", "the player"},
    {"{LE}", "another club"},
    {" {DE}", ""},
};

// The line a template is spoken as.
inline std::string SpokenLine(const TemplateText& t)
{
    for (const SpokenText& s : kSpokenTexts)
        if (s.id == t.id)
            return s.text;
    std::string line = t.text;
    for (const FieldWords& f : kFieldWords) {
        const std::string field = f.field;
        for (size_t at; (at = line.find(field)) != std::string::npos;) {
            std::string words = f.words;
            // A sentence that opens on the field opens on a capital.
            if (at == 0 && !words.empty())
                words[0] = static_cast<char>(words[0] - 'a' + 'A');
            line.replace(at, field.size(), words);
        }
    }
    return line;
}

// eSpeak NG in its synchronous mode: each Speak returns the whole line as
// 16-bit mono samples at kSynthRate. The library is started once a process
// and never ended: started again after its end, it hangs. Its wave keeps
// some state from line to line, so the same lines spoken in the same order
// from the process's start give the same samples, and only then.
class Speaker {
public:
    Speaker()
    {
        static const bool started =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT) ==
            static_cast<int>(kSynthRate);
        ready = started;
    }

    // Samples of the line in the voice; empty when the library fails.
    std::vector<int16_t> Speak(int voice, const std::string& line)
    {
        std::vector<int16_t> samples;
        if (!ready || voice < 0 || voice >= kVoiceCount || !Use(kVoices[voice]))
            return samples;
        espeak_SetSynthCallback(&Speaker::Collect);
        if (espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE,
                         nullptr, &samples) != EE_OK)
            samples.clear();
        return samples;
    }

private:
    bool Use(const Voice& v)
    {
        return espeak_SetVoiceByName(v.name) == EE_OK && espeak_SetParameter(espeakVOLUME, kVolume, 0) == EE_OK &&
               espeak_SetParameter(espeakPITCH, v.pitch, 0) == EE_OK &&
               espeak_SetParameter(espeakRANGE, v.range, 0) == EE_OK &&
               espeak_SetParameter(espeakRATE, v.rate, 0) == EE_OK;
    }

    static int Collect(short* wave, int count, espeak_EVENT* events)
    {
        if (wave && count > 0 && events) {
            auto* samples = static_cast<std::vector<int16_t>*>(events->user_data);
            samples->insert(samples->end(), wave, wave + count);
        }
        return 0;
    }

    bool ready = false;
};

} // namespace world::speech
