/*
 * Turns upgrade levels and figures into localized text for the upgrades area. FiguresOf is the
 * common core: it picks the lines that belong to an upgrade type, each with a value now and a
 * value next. NextLevelText works out the raised levels, fetches both sets of figures and prints
 * the difference, while FixedFigureText passes the same figures twice and prints the first line.
 * Numbers go through FigureText, so rounding is the same throughout.
 */
#include "garage/upgrade_texts.h"

#include "combat/driver_gun_level.h"
#include "game/flow/string_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using UpgType = UpgradesModel::UpgType;

enum class Unit { None, Seconds, Percent };

// One line of the panel: the text key and the values before and after the upgrade.
struct Figure {
    const char* key;
    float now;
    float next;
    Unit unit = Unit::None;
};

std::string WithUnit(float value, Unit unit) {
    switch (unit) {
        case Unit::Seconds: return FigureText(value) + " " + StringExtensions::Localize("UPG SECONDS");
        case Unit::Percent: return FigureText(value) + " %";
        case Unit::None: break;
    }
    return FigureText(value);
}

// The order matters: the panel lists the lines as they stand here, and FixedFigureText shows just
// the first, which for a gun is the bullet damage.
std::vector<Figure> FiguresOf(UpgType type, const VehicleFigures& now, const VehicleFigures& next,
                              const GunFigures& gunNow, const GunFigures& gunNext) {
    switch (type) {
        case UpgType::gun:
            return {{"UPG BULLET DAMAGE", gunNow.damage, gunNext.damage},
                    {"UPG BULLETS", gunNow.bullets, gunNext.bullets},
                    {"UPG MAGAZINE", gunNow.magazine, gunNext.magazine},
                    {"UPG SHOT DELAY", gunNow.delay, gunNext.delay, Unit::Seconds}};
        case UpgType::armor: return {{"UPG HEALTH", now.health, next.health}};
        case UpgType::launcher: return {{"UPG ROCKET DAMAGE", now.rocketDamage, next.rocketDamage}};
        case UpgType::recharger: return {{"UPG RELOAD", now.reload, next.reload, Unit::Seconds}};
        case UpgType::ram: return {{"UPG RAM SHIELD", now.ram, next.ram, Unit::Percent}};
    }
    return {};
}

int LevelOf(UpgType type, const Progress::CarUpgrades& car, int gunLevel) {
    switch (type) {
        case UpgType::gun: return gunLevel;
        case UpgType::armor: return car.armorActLev;
        case UpgType::launcher: return car.launcherActLev;
        case UpgType::recharger: return car.rechargerActLev;
        case UpgType::ram: return car.ramActLev;
    }
    return 0;
}

// The gun's level is not part of CarUpgrades, so nothing is raised for it here; NextLevelText
// raises it as gunNext.
void Raise(UpgType type, Progress::CarUpgrades& car) {
    switch (type) {
        case UpgType::armor: ++car.armorActLev; break;
        case UpgType::launcher: ++car.launcherActLev; break;
        case UpgType::recharger: ++car.rechargerActLev; break;
        case UpgType::ram: ++car.ramActLev; break;
        case UpgType::gun: break;
    }
}

}  // namespace

UpgradeWords WordsOf(UpgType type) {
    switch (type) {
        case UpgType::gun: return {"UPG GUN", "UPG GUN INFO"};
        case UpgType::armor: return {"UPG ARMOR", "UPG ARMOR INFO"};
        case UpgType::launcher: return {"UPG LAUNCHER", "UPG LAUNCHER INFO"};
        case UpgType::recharger: return {"UPG RECHARGER", "UPG RECHARGER INFO"};
        case UpgType::ram: return {"UPG RAM", "UPG RAM INFO"};
    }
    return {"", ""};
}

std::string FigureText(float value) {
    // Rounding comes before the test for a whole number, so 120.004 gives "120" and not "120.00".
    const float rounded = std::round(value * 100) / 100;
    if (rounded == std::round(rounded)) return fmt::format("{}", static_cast<long>(std::round(rounded)));
    std::string text = fmt::format("{:.2f}", rounded);
    // At most one zero can go, as whole numbers have already returned: "1.80" becomes "1.8" and
    // "0.15" stays.
    if (text.back() == '0') text.pop_back();
    return text;
}

std::string NextLevelText(UpgType type, const UpgradeFigures& figures, const Progress::CarUpgrades& car, int gunLevel) {
    const int level = LevelOf(type, car, gunLevel);
    const bool top = level >= UpgradesModel::kMaxLevel;
    // Raising one kind in a copy means the other figures come out equal on both sides. At the top
    // nothing is raised, so now and next are the same.
    Progress::CarUpgrades raised = car;
    if (!top) Raise(type, raised);
    const int gunNext = type == UpgType::gun && !top ? gunLevel + 1 : gunLevel;
    const std::vector<Figure> lines =
        FiguresOf(type, figures.Vehicle(car), figures.Vehicle(raised), figures.Gun(gunLevel), figures.Gun(gunNext));

    std::string text;
    if (top) {
        text = StringExtensions::Localize("MAXIMUM");
    } else {
        text = StringExtensions::Localize("UPG LEVEL *");
        // The '*' takes the level being offered: at level 2 the heading names level 3.
        if (const auto star = text.find('*'); star != std::string::npos)
            text.replace(star, 1, std::to_string(level + 1));
    }
    text += "\n";
    // If a gun level changes damage from 10 to 12 and nothing else, the panel shows that line
    // alone, as "10 → 12". If no figure changes, all lines are kept, so the panel is not left with
    // a bare heading.
    const bool anyChange = std::any_of(lines.begin(), lines.end(), [](const Figure& f) { return f.now != f.next; });
    for (const Figure& f : lines) {
        // Only what the level changes, unless it changes nothing the data tells of.
        if (!top && anyChange && f.now == f.next) continue;
        text += "\n" + StringExtensions::Localize(f.key) + "\n" + WithUnit(f.now, f.unit);
        if (!top) text += " \u2192 " + WithUnit(f.next, f.unit);
    }
    return text;
}

std::string FixedFigureText(UpgType type, const VehicleFigures& vehicle, const GunFigures& gun, int gunLevel) {
    // The super gun is named instead of measured, so this check must come before the figures.
    if (type == UpgType::gun && gunLevel >= kSuperGunLevel) return StringExtensions::Localize("UPG SUPER GUN");
    const std::vector<Figure> lines = FiguresOf(type, vehicle, vehicle, gun, gun);
    // front() needs a line to exist; FiguresOf gives at least one for each of the five types.
    const Figure& first = lines.front();
    return StringExtensions::Localize(first.key) + " " + WithUnit(first.now, first.unit);
}
