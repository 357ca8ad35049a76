#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/ProtoSchema.h"

namespace Yoln {

/// The envelope of a table file and of the atlas index: the records in order, as field 1.
template <ProtoMessage T>
struct PBConfigList {
    std::vector<T> dataList;

    static ProtoSchema<PBConfigList> Schema() {
        return {"PBConfigList<" + Proto::SchemaOf<T>().name + ">", {{1, &PBConfigList::dataList}}};
    }
};

/// Reads and writes whole messages. A failure is logged with the message's name and answers nothing.
class ProtoBufUtil {
public:
    template <ProtoMessage T>
    static std::optional<T> Deserialize(std::string_view bytes) {
        return Guarded<T>("DeSerialize", [&] { return Decoded<T>(bytes); });
    }

    template <ProtoMessage T>
    static std::optional<T> DeSerializeFromFile(const std::filesystem::path& path) {
        return Guarded<T>("DeSerializeRomeFile", [&] { return Decoded<T>(ReadFile(path)); });
    }

    template <ProtoMessage T>
    static std::optional<std::string> Serialize(const T& value) {
        return Guarded<T>("Serialize", [&] { return Proto::Encode(value); });
    }

    /// Creates the folder when it is missing and replaces the file's contents.
    template <ProtoMessage T>
    static bool SerializeToFile(const T& value, const std::filesystem::path& path) {
        const auto write = [&] {
            WriteFile(path, Proto::Encode(value));
            return true;
        };
        return Guarded<T>("SerializeToFile", write).has_value();
    }

private:
    template <class T>
    static T Decoded(std::string_view bytes) {
        T value;
        Proto::Decode(bytes, value);
        return value;
    }

    template <class T, class Step>
    static auto Guarded(std::string_view operation, const Step& step) -> std::optional<decltype(step())> {
        try {
            return step();
        } catch (const std::exception& failure) {
            LogFailure(operation, Proto::SchemaOf<T>().name, failure);
            return std::nullopt;
        }
    }

    static void LogFailure(std::string_view operation, std::string_view message, const std::exception& failure);
    static std::string ReadFile(const std::filesystem::path& path);
    static void WriteFile(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace Yoln
