#pragma once

#include "playtest/json.h"

// The answers of the commands that only look.
namespace bm {

class Session;

Json::Fields ReportValue(Session& session, std::string_view key);
Json::Fields ReportMatches(Session& session, std::string_view path);
/// The matches with all their descendants, inactive ones included.
Json::Fields ReportTree(Session& session, std::string_view path);
/// Forgets what it reports.
Json::Fields TakeEvents(Session& session);
Json::Fields ReportStats(Session& session);

}  // namespace bm
