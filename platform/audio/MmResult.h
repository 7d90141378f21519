#pragma once
// Results of the multimedia functions (RIFF files and the wave-out
// device): 0 for success, else an error number.
#include "platform/base/Types.h"

using MMRESULT = UINT;

constexpr MMRESULT MMSYSERR_NOERROR = 0;
constexpr MMRESULT MMSYSERR_ERROR = 1;         // the sound system refused
constexpr MMRESULT MMSYSERR_BADDEVICEID = 2;   // no such device
constexpr MMRESULT MMSYSERR_ALLOCATED = 4;     // the device is in use
constexpr MMRESULT MMSYSERR_INVALHANDLE = 5;
constexpr MMRESULT MMSYSERR_NODRIVER = 6;   // no device can be opened
constexpr MMRESULT MMSYSERR_NOMEM = 7;
constexpr MMRESULT MMSYSERR_INVALFLAG = 10;
constexpr MMRESULT MMSYSERR_INVALPARAM = 11;

constexpr MMRESULT WAVERR_BADFORMAT = 32;      // a format the device cannot play
constexpr MMRESULT WAVERR_STILLPLAYING = 33;   // buffers are still queued
constexpr MMRESULT WAVERR_UNPREPARED = 34;     // the buffer was not prepared

constexpr MMRESULT MMIOERR_CANNOTOPEN = 259;
constexpr MMRESULT MMIOERR_CANNOTREAD = 261;
constexpr MMRESULT MMIOERR_CANNOTSEEK = 263;
constexpr MMRESULT MMIOERR_CHUNKNOTFOUND = 265;
