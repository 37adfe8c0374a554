// The gift offers of the gift configuration document; each name is the key of the offer's section.
// RewardsGift3Stars was never given a fixed number, so it takes the first free one after the others.
#pragma once

#include "data/EnumTable.h"

#include <array>
#include <string_view>

enum class PayType : int {
    NewPlayerGift = 1,
    MultiCoin = 2,
    PowerGift = 5,
    CoinGift = 6,
    JewelGift = 8,
    CharactersGift = 11,
    OneKey2FullLV = 12,
    InnerGameGift = 13,
    Reborn = 14,
    SheildGift = 15,
    ChangWanGift = 17,
    FreeInnerGameGift = 19,
    VorlZhaohuan = 21,
    RewardsGift3Stars = 22,
};

template <>
struct EnumNames<PayType> {
    static constexpr std::string_view kTypeName = "PayType";
    static constexpr std::array<EnumEntry<PayType>, 14> kEntries{{
        {PayType::NewPlayerGift, "NewPlayerGift"},
        {PayType::MultiCoin, "MultiCoin"},
        {PayType::PowerGift, "PowerGift"},
        {PayType::CoinGift, "CoinGift"},
        {PayType::JewelGift, "JewelGift"},
        {PayType::CharactersGift, "CharactersGift"},
        {PayType::OneKey2FullLV, "OneKey2FullLV"},
        {PayType::InnerGameGift, "InnerGameGift"},
        {PayType::Reborn, "Reborn"},
        {PayType::SheildGift, "SheildGift"},
        {PayType::ChangWanGift, "ChangWanGift"},
        {PayType::FreeInnerGameGift, "FreeInnerGameGift"},
        {PayType::VorlZhaohuan, "VorlZhaohuan"},
        {PayType::RewardsGift3Stars, "RewardsGift3Stars"},
    }};
};
