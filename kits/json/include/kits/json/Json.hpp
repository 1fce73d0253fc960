#pragma once

// The JSON kit: records declare their keys once, in one key list used for decoding and encoding.
//
//     struct StatusModel {
//         std::int64_t code = 0;
//         std::string messageClient;
//         std::string messageServer;
//         static constexpr auto jsonKeys = std::make_tuple(
//             kits::json::key("code", &StatusModel::code),
//             kits::json::key("message_client", &StatusModel::messageClient),
//             kits::json::key("message_server", &StatusModel::messageServer));
//     };
//
//     kits::json::Result<StatusModel> status = kits::json::decode<StatusModel>(body);
//     if (!status) { std::puts(status.error().describe().c_str()); }
//     std::string text = kits::json::encode(status.value());

#include "kits/json/Decode.hpp"
#include "kits/json/DecodeError.hpp"
#include "kits/json/Encode.hpp"
#include "kits/json/EnumCases.hpp"
#include "kits/json/Key.hpp"
#include "kits/json/Result.hpp"
