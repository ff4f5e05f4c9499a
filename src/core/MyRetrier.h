#pragma once

// The retry decision installed before every server request: never retry.
class MyRetrier {
public:
    struct Decision {
        bool retry = false;
        double delaySeconds = 0;
    };

    Decision shouldRetry() const { return {}; }
};
