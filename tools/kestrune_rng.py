"""The generators' random numbers: splitmix64, so content repeats bit for bit on every machine."""

MASK = (1 << 64) - 1


class Rng:
    """splitmix64: small, fast and identical on every platform."""

    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def between(self, lo, hi):
        """Uniform integer in lo..hi, both ends included."""
        return lo + self.below(hi - lo + 1)

    def choice(self, seq):
        return seq[self.below(len(seq))]

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]

    def spread(self, width):
        """A hump-shaped integer in -width..width (sum of two dice)."""
        return self.between(0, width) + self.between(0, width) - width

    def unit(self):
        return (self.next() >> 11) / float(1 << 53)

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.unit()

    def signed(self):
        return self.unit() * 2.0 - 1.0
