// Allegro audio streams with limits. play_audio_stream may give no stream
// (no voice free), and an Allegro stream asks for data only while the mixer
// runs, so every wait for a stream's buffer has a time limit.
#pragma once

struct AUDIOSTREAM;

// play_audio_stream; nullptr means the caller plays silently.
AUDIOSTREAM* openAudioStream(int samples, int bits, bool stereo, int frequency, int volume, int pan);
void closeAudioStream(AUDIOSTREAM* stream);  // accepts nullptr

// The buffer the stream wants filled now, or nullptr (no waiting).
void* audioStreamBuffer(AUDIOSTREAM* stream);
// Yields until the stream wants data or `limitMs` of the game clock have
// passed; nullptr on time-out or without a stream.
void* waitAudioStreamBuffer(AUDIOSTREAM* stream, int limitMs);
// Hands a filled buffer back (free_audio_stream_buffer).
void releaseAudioStreamBuffer(AUDIOSTREAM* stream);
