// The kinds of collectibles; pattern records and the collectible behaviour share them.
#pragma once

#include "engine/xml/xml_traits.h"

#include <span>

enum class CollectibleItemType {
    Default = 0,
    Coins = 1,
    EnemyCoins = 2,
    RefreshHealth = 3,
    Berserker = 4,
    Candy = 5,
    Flaffy = 6,
    TripleRocket = 7,
    EnergyField = 8,
};

inline constexpr engine::xml::EnumName<CollectibleItemType> kCollectibleItemTypeNames[] = {
    {CollectibleItemType::Default, "Default"},
    {CollectibleItemType::Coins, "Coins"},
    {CollectibleItemType::EnemyCoins, "EnemyCoins"},
    {CollectibleItemType::RefreshHealth, "RefreshHealth"},
    {CollectibleItemType::Berserker, "Berserker"},
    {CollectibleItemType::Candy, "Candy"},
    {CollectibleItemType::Flaffy, "Flaffy"},
    {CollectibleItemType::TripleRocket, "TripleRocket"},
    {CollectibleItemType::EnergyField, "EnergyField"},
};

constexpr std::span<const engine::xml::EnumName<CollectibleItemType>> XmlEnumNames(CollectibleItemType) {
    return kCollectibleItemTypeNames;
}
