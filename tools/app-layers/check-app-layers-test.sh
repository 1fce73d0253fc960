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
    mkdir -p "$t"/{Core/Network/Models,Core/Storage,Analytics,App/ModuleBuilder,App/Routing,Extension}
    mkdir -p "$t"/ScreenKit/{Base,Enums,Helpers} "$t"/Classes/CustomView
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
    printf '#include "Classes/UI/Account/LoginNew/LoginNewPresenter.hpp"\n#include "ScreenKit/Base/ScreenChrome.hpp"\n' \
        >"$t"/Classes/UI/Account/LoginNew/LoginNewViewController.hpp
    printf '#include "Core/Network/Models/SwipeType.hpp"\n' >"$t"/ScreenKit/Enums/SwipeType.hpp
    printf '#include "ScreenKit/Enums/SwipeType.hpp"\n' >"$t"/ScreenKit/Enums/SwipeTypeMapping.hpp
    printf '#include "Extension/Extension+UIView.hpp"\n#include "Core/Network/Models/ChannelModel.hpp"\n' \
        >"$t"/Extension/Extension+UIViewNib.hpp
    printf '#include "Classes/CustomView/CustomDialogViewController.hpp"\n#include "Extension/Extension+UIView.hpp"\n#include "Analytics/Events.hpp"\n#include "Classes/UI/LiveTV/Model/ScheduleModel.hpp"\n' \
        >"$t"/ScreenKit/Helpers/AlertHelpers.cpp
    printf '#include "ScreenKit/Base/BasePresenter.hpp"\n' >"$t"/Classes/CustomView/CustomDialogViewController.hpp
    printf '#include "App/AppDelegate.hpp"\n#include "App/Pillar/PillarViewController.hpp"\n#include "ScreenKit/Base/ScreenChrome.hpp"\n' \
        >"$t"/App/Routing/RunningContainer.cpp
}

# name | file to plant | its include (quoted unless spelled <...> or "...") | what the report must
# name ("" = the tree passes) | the included file the report names (when spelled otherwise)
cases=(
    "tree that keeps the rules|||"
    "cache includes a feature record|Core/Storage/CoreDataUtil.hpp|Classes/UI/LiveTV/Model/ScheduleModel.hpp|Core, Analytics and GraphQL"
    "analytics includes the shell|Analytics/Values.cpp|App/ChannelTvId.hpp|Core, Analytics and GraphQL"
    "record includes a screen|Classes/UI/LiveTV/Model/ChannelList.hpp|Classes/UI/LiveTV/LiveTVPresenter.hpp|a record includes only"
    "record includes core service|Core/Network/Models/Token.hpp|Core/Storage/Cache.hpp|a record includes only"
    "screen includes another feature's presenter|Classes/UGC/TalentHome/HomeTalentRouter.cpp|Classes/UI/Account/LoginNew/LoginNewPresenter.hpp|a screen reaches another feature"
    "screen includes a built view controller without the builder|Classes/UGC/TalentHome/HomeTalentRouter.cpp|Classes/UI/Account/LoginNew/LoginNewViewController.hpp|a screen reaches another feature"
    "builder header includes a feature record|App/ModuleBuilder/ModuleBuilder.hpp|Classes/UGC/TalentHome/Model/HomeTalentEntityModel.hpp|the module builder header"
    "core includes the screen kit|Core/Storage/Cache.hpp|ScreenKit/Base/LoadState.hpp|Core, Analytics and GraphQL"
    "screen kit includes a feature screen|ScreenKit/Helpers/AlertHelpers.cpp|Classes/UI/Account/LoginNew/LoginNewViewController.hpp|the screen kit includes only"
    "screen kit includes the shell|ScreenKit/Base/LockOrientation.cpp|App/AppDelegate.hpp|the screen kit includes only"
    "screen kit includes a routing step|ScreenKit/Helpers/PopupMessage.cpp|App/Routing/WebPageHelpers.hpp|the screen kit includes only"
    "screen includes the application object|Classes/UGC/TalentHome/HomeTalentViewController.cpp|App/AppDelegate.hpp|a screen reaches the application object"
    "presenter includes the pillar container|Classes/UI/LiveTV/LiveTVPresenter.cpp|App/Pillar/PillarViewController.hpp|a screen reaches the application object"
    "interface kit includes the application object|Classes/CustomView/ErrorView.cpp|App/AppDelegate.hpp|a screen reaches the application object"
    "screen includes the application object in angle brackets|Classes/UGC/TalentHome/HomeTalentViewController.cpp|<App/AppDelegate.hpp>|a screen reaches the application object|App/AppDelegate.hpp"
    "screen includes the pillar container by a relative path|Classes/UI/LiveTV/LiveTVPresenter.cpp|../../../App/Pillar/PillarViewController.hpp|a screen reaches the application object|App/Pillar/PillarViewController.hpp"
    "core includes a screen by a relative path|Core/Storage/Cache.cpp|../../Classes/UI/LiveTV/LiveTVPresenter.hpp|Core, Analytics and GraphQL|Classes/UI/LiveTV/LiveTVPresenter.hpp"
    "extension includes the shell|Extension/Extension+UIView.cpp|App/AppDelegate.hpp|Extension holds plain helpers"
    "extension includes the interface kit|Extension/Extension+UIViewNib.cpp|Classes/CustomView/NibParts.hpp|Extension holds plain helpers"
    "extension includes the screen kit from its own folder|Extension/Extension+UIViewNib.cpp|../ScreenKit/Enums/SwipeType.hpp|Extension holds plain helpers|ScreenKit/Enums/SwipeType.hpp"
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name file include expected named <<<"$entry"
    tree="$work/$RANDOM$RANDOM"
    plant_base "$tree"
    if [ -n "$file" ]; then
        mkdir -p "$(dirname "$tree/$file")"
        case $include in
        \<* | \"*) printf '#include %s\n' "$include" >>"$tree/$file" ;;
        *) printf '#include "%s"\n' "$include" >>"$tree/$file" ;;
        esac
    fi
    named=${named:-$include}
    status=0
    output=$("$check" "$tree" 2>&1) || status=$?
    if [ -z "$expected" ]; then
        if [ "$status" -ne 0 ]; then
            echo "FAIL: $name: expected a pass, got:"$'\n'"$output"
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 1 ] || [[ "$output" != *"$file: includes \"$named\": $expected"* ]]; then
        echo "FAIL: $name: expected a report on $file naming \"$expected\", got (exit $status):"$'\n'"$output"
        failures=$((failures + 1))
    fi
done

if [ "$failures" -gt 0 ]; then
    exit 1
fi
echo "check-app-layers: every planted case behaves"
