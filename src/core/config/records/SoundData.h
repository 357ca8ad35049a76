#pragma once

#include <string>
#include <vector>

#include "core/config/IConfigXMLConst.h"

namespace Yoln {

/// A sound or piece of music, played by its name.
struct SoundData final : IConfigSerializable {
    std::string name;
    bool stoppingMusic = false;
    bool rewindOnPlay = false;  ///< music starts again even when it is already playing
    float volume = 0;
    bool loop = false;
    bool NoResolved = false;             ///< every play gets its own instance
    std::vector<std::string> fileNames;  ///< paths under "Audios/"
    int id = NextId();                   ///< not in the file: rows are numbered as they are made

    static ProtoSchema<SoundData> Schema();

    std::string Id() const override { return std::to_string(id); }

    /// One of the files, drawn anew on every call; the name itself when the row lists none.
    const std::string& RandomFileName() const;

private:
    static int NextId();
};

struct SoundDataConst final : IConfigXMLConst<SoundData> {
    SoundDataConst() : IConfigXMLConst("SoundDataConst", {"sounds.xml"}) {}
};

}  // namespace Yoln
