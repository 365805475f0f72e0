#pragma once

namespace karven {

// The features whose menu items and buttons the windows show before the feature itself is
// built. A control of a feature that is not built stays disabled whatever the enabling rules
// say, so no entry is enabled and does nothing.
enum class Feature
{
    Core, // the commands built so far: always available
    SingleFileScan,
    MultiFileSearch,
    InFileSearch,
    WholeFileScan,
    Mail,
    Check,
    Repair,
    DeleteFile,
    Printing, // every print entry, the report's "Print" included
    PrinterSetup,
    Preferences,
    ResultList,
    FileInfo,
    SystemInfo,
    Calendar,
};

// The one place that says which features are built: the issue that builds a feature turns
// its line to true, and its controls follow their enabling rules from then on.
constexpr bool isBuilt(Feature feature)
{
    switch (feature) {
    case Feature::Core:
    case Feature::Mail:
    case Feature::Preferences:
    case Feature::SystemInfo:
    case Feature::Calendar:
    case Feature::Check:
    case Feature::Repair:
    case Feature::DeleteFile:
    case Feature::Printing:
    case Feature::PrinterSetup:
    case Feature::FileInfo:
    case Feature::InFileSearch:
    case Feature::WholeFileScan:
    case Feature::SingleFileScan:
    case Feature::MultiFileSearch:
    case Feature::ResultList:
        return true;
    }
    return false;
}

} // namespace karven
