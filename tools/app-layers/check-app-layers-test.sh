#!/usr/bin/env bash
# Runs check-app-layers.sh over small planted trees: a tree that keeps the rules passes, and each
# planted include that breaks one is caught and named.
set -euo pipefail

check=$(dirname "$0")/check-app-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree that keeps every rule.
plant_base() {
    local t=$1
    mkdir -p "$t"/{Core/Network/Models,Core/Storage,Analytics,App/ModuleBuilder,App/Routing}
    mkdir -p "$t"/Classes/UI/{LiveTV/Model,Account/LoginNew} "$t"/Classes/UGC/TalentHome
    printf '#include "kits/json/Json.hpp"\n' >"$t"/Core/Network/Models/ChannelModel.hpp
    printf '#include "Core/Network/Models/ChannelModel.hpp"\n' >"$t"/Classes/UI/LiveTV/Model/ScheduleModel.hpp
    printf '#include "Core/Network/Models/ChannelModel.hpp"\n#include "platform/uikit/UIView.hpp"\n' \
        >"$t"/Core/Storage/Cache.hpp
    printf '#include "Core/Storage/Cache.hpp"\n' >"$t"/Analytics/Events.hpp
    printf 'class LoginNewViewController;\nstruct HomeTalentEntityModel;\n' >"$t"/App/ModuleBuilder/ModuleBuilder.hpp
    printf '#include "App/ModuleBuilder/ModuleBuilder.hpp"\n#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"\n' \
        >"$t"/Classes/UGC/TalentHome/HomeTalentViewController.cpp
    printf '#include "Classes/UI/LiveTV/Model/ScheduleModel.hpp"\n#include "App/Routing/Router.hpp"\n' \
        >"$t"/Classes/UGC/TalentHome/HomeTalentPresenter.hpp
    printf '#include "Classes/UI/Account/LoginNew/LoginNewViewController.hpp"\n#include "Classes/UI/LiveTV/LiveTVViewController.hpp"\n' \
        >"$t"/App/Routing/Router.cpp
    printf '#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"\n' \
        >"$t"/Classes/UI/Account/LoginNew/LoginNewViewController.hpp
}

# name | file to plant | its include | what the report must name ("" = the tree passes)
cases=(
    "tree that keeps the rules|||"
    "cache includes a feature record|Core/Storage/CoreDataUtil.hpp|Classes/UI/LiveTV/Model/ScheduleModel.hpp|Core, Analytics and GraphQL"
    "analytics includes the shell|Analytics/Values.cpp|App/ChannelTvId.hpp|Core, Analytics and GraphQL"
    "record includes a screen|Classes/UI/LiveTV/Model/ChannelList.hpp|Classes/UI/LiveTV/LiveTVPresenter.hpp|a record includes only"
    "record includes core service|Core/Network/Models/Token.hpp|Core/Storage/Cache.hpp|a record includes only"
    "screen includes another feature's presenter|Classes/UGC/TalentHome/HomeTalentRouter.cpp|Classes/UI/Account/LoginNew/LoginNewPresenter.hpp|a screen reaches another feature"
    "screen includes a built view controller without the builder|Classes/UGC/TalentHome/HomeTalentRouter.cpp|Classes/UI/Account/LoginNew/LoginNewViewController.hpp|a screen reaches another feature"
    "builder header includes a feature record|App/ModuleBuilder/ModuleBuilder.hpp|Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp|the module builder header"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name file include expected <<<"$entry"
    tree="$work/$RANDOM$RANDOM"
    plant_base "$tree"
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$tree/$file")"
        printf '#include "%s"\n' "$include" >>"$tree/$file"
    fi
    status=0
    output=$("$check" "$tree" 2>&1) || status=$?
    if [ -z "$expected" ]; then
        if [ "$status" -ne 0 ]; then
            echo "FAIL: $name: expected a pass, got:"$'\n'"$output"
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 1 ] || [[ "$output" != *"$file: includes \"$include\": $expected"* ]]; then
        echo "FAIL: $name: expected a report on $file naming \"$expected\", got (exit $status):"$'\n'"$output"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "check-app-layers: every planted case behaves"
