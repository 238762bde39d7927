// The writer of a level's running state, for games that keep one between sessions.
#pragma once

namespace corvane {

class ISavable {
public:
    virtual ~ISavable() = default;
    virtual void Save() = 0;
};

}  // namespace corvane
