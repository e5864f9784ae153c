// The summary of a developers' analytics log, for designers reading a balance run: how often each
// event came, how many events each day, and which retention days were reported.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <set>
#include <string>

struct AnalyticsReport {
    // "category/event" -> count.
    std::map<std::string, long> perEvent;
    // "yyyy-mm-dd" -> count.
    std::map<std::string, long> perDay;
    // The day numbers reported by the retention and rolling-retention events.
    std::set<long> retention;
    std::set<long> rollingRetention;
    long events = 0;
    // Lines that are not one of the log's objects.
    long unreadLines = 0;

    static AnalyticsReport Read(std::istream& log);
    void Print(std::ostream& out) const;
};
