#!/usr/bin/python3
"""Compares recordings of SDL's disk audio driver (16-bit stereo, 44.1 kHz): the first N seconds
after the first sound of each. Prints level, the share of energy above 5 and 11 kHz, and how far
the spectral envelope of each file lies from the first one's (dB, over 1/3-octave bands)."""
import sys
import numpy as np

RATE, SECONDS = 44100, 12


def load(path):
    s = np.fromfile(path, dtype='<i2').astype(np.float64).reshape(-1, 2).mean(axis=1)
    loud = np.nonzero(np.abs(s) > 64)[0]
    if len(loud) == 0:
        return None
    return s[loud[0]:loud[0] + RATE * SECONDS] / 32768.0


def bands(x):
    spec = np.abs(np.fft.rfft(x * np.hanning(len(x)))) ** 2
    freqs = np.fft.rfftfreq(len(x), 1 / RATE)
    edges = 50 * 2 ** (np.arange(0, 28) / 3)
    out = np.array([spec[(freqs >= lo) & (freqs < hi)].sum() for lo, hi in zip(edges[:-1], edges[1:])])
    return spec, freqs, 10 * np.log10(out / out.sum() + 1e-12)


ref = None
for path in sys.argv[1:]:
    x = load(path)
    if x is None:
        print(f"{path}: silent")
        continue
    spec, freqs, b = bands(x)
    total = spec.sum()
    rms = 20 * np.log10(np.sqrt(np.mean(x ** 2)))
    peak = 20 * np.log10(np.max(np.abs(x)))
    hi5 = spec[freqs > 5000].sum() / total * 100
    hi11 = spec[freqs > 11025].sum() / total * 100
    line = f"{path}: {len(x)/RATE:.1f} s, RMS {rms:.1f} dBFS, peak {peak:.1f} dBFS, energy >5 kHz {hi5:.3f} %, >11 kHz {hi11:.4f} %"
    if ref is None:
        ref = b
    else:
        d = b - ref
        line += f", band envelope vs first: mean |diff| {np.mean(np.abs(d)):.2f} dB, max {np.max(np.abs(d)):.2f} dB"
    print(line)
