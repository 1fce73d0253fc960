#!/usr/bin/env python3
"""Writes demo-service/fixtures/programme-pages.routes.json.

Every programme the fixtures name (an object with `program_id` and `program_title`) that has no
detail route of its own gets one: its page (its id, its title, a picture of its own) with empty
episode, extra and clip lists, so that opening it never shows another programme. Every episode,
extra and clip with a page of its own but no link route gets a link naming its own programme.

Run it again after changing the fixtures: python3 tools/programme-pages/generate.py
"""
import json
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2] / "demo-service" / "fixtures"
OUT = ROOT / "programme-pages.routes.json"
STATUS = {"code": 0, "message_client": "", "message_server": ""}
LINK_URL = "https://stream.orvo.example/vod/demo/demo-master.m3u8"


def walk(value, found, items):
    if isinstance(value, dict):
        pid, title = value.get("program_id"), value.get("program_title")
        if isinstance(pid, int) and not isinstance(pid, bool) and isinstance(title, str) and title:
            found.setdefault(pid, title)
            kind, item_id = value.get("content_type"), value.get("content_id")
            if kind in ("episode", "extra", "clip") and isinstance(item_id, int):
                items.setdefault((kind, item_id), (pid, value))
        for member in value.values():
            walk(member, found, items)
    elif isinstance(value, list):
        for member in value:
            walk(member, found, items)


def route(path, body):
    return {"request": {"method": "GET", "path": path}, "response": {"body": body}}


def empty_list():
    return {"data": [],
            "meta": {"pagination": {"current_page": 1, "per_page": 10, "total": 0, "total_page": 1},
                     "image_path": "https://images.orvo.example/",
                     "video_path": "https://stream.orvo.example/"},
            "status": STATUS}


def page(pid, title):
    data = {"id": pid, "title": title, "summary": "", "category": "series", "program_type_id": 2,
            "program_type_name": "Series", "portrait_image": f"programme-{pid}-p.jpg",
            "landscape_image": f"programme-{pid}-art.jpg",
            "share_link": f"https://www.orvo.example/programs/{pid}", "show_altura_disclaimer": False,
            "genre": [], "starring": []}
    return {"data": data, "meta": {"image_path": "https://images.orvo.example/"}, "status": STATUS}


def own_page(item_id, pid, title, listed):
    data = {"id": item_id, "program_id": pid, "title": title,
            "portrait_image": f"item-{item_id}-p.jpg", "landscape_image": f"item-{item_id}-l.jpg",
            "summary": listed.get("content_summary", ""), "season": listed.get("season", 1),
            "episode": listed.get("episode", 1), "is_download": 0,
            "share_link": listed.get("share_link", f"https://www.orvo.example/watch/{item_id}")}
    return {"data": data,
            "meta": {"image_path": "https://images.orvo.example/", "video_path": "https://stream.orvo.example/"},
            "status": STATUS}


def link(kind, item_id, pid, title):
    data = {"id": item_id, "tv_id": 1, "channel": "Orvo", "program_id": pid, "title": title,
            "content_name": title, "content_type": kind, "url": LINK_URL, "duration": 30,
            "last_duration": 0, "clusterName": "demo",
            "conviva_params": [{"key": "Conviva.isLive", "value": "false"}]}
    return {"data": data,
            "meta": {"image_path": "https://images.orvo.example/", "video_path": "https://stream.orvo.example/"},
            "status": STATUS}


def main():
    programmes, items, paths, routes_by_path = {}, {}, set(), {}
    for file in sorted(ROOT.rglob("*.json")):
        if file == OUT:
            continue
        try:
            value = json.loads(file.read_text())
        except ValueError:
            continue  # a few answers are broken on purpose
        walk(value, programmes, items)
        if file.name.endswith(".routes.json"):
            for r in value.get("routes", []):
                req = r.get("request")
                if req and req.get("method") == "GET":
                    paths.add(req["path"])
                    routes_by_path[req["path"]] = (file, r["response"])
    titles = dict(programmes)
    for path, (file, response) in routes_by_path.items():
        match = re.fullmatch(r"/api/v1/program/(\d+|\*)/detail", path)
        if match:
            body = response.get("body") or json.loads((file.parent / response["bodyFile"]).read_text())
            if isinstance(body.get("data"), dict):  # a page answered for any id is its own programme's
                titles[body["data"]["id"]] = body["data"]["title"]
                paths.add(f"/api/v1/program/{body['data']['id']}/detail")
    out = []
    for pid in sorted(programmes):
        base = f"/api/v1/program/{pid}"
        if base + "/detail" in paths:
            continue
        out.append(route(base + "/detail", page(pid, programmes[pid])))
        for kind in ("episode", "extra", "clip"):
            out.append(route(f"{base}/{kind}", empty_list()))
    for (kind, item_id), (pid, listed) in sorted(items.items()):
        path = f"/api/v1/{kind}/{item_id}"
        if path in paths:
            continue
        title = listed.get("content_title") or programmes[pid]
        out.append(route(path, own_page(item_id, pid, title, listed)))
        routes_by_path[path] = (OUT, {"body": {"data": {"program_id": pid}}})
    for path, (file, response) in sorted(routes_by_path.items()):
        match = re.fullmatch(r"/api/v1/(episode|extra|clip)/(\d+)", path)
        if not match or path + "/url" in paths:
            continue
        body = response.get("body") or json.loads((file.parent / response["bodyFile"]).read_text())
        pid = (body.get("data") or {}).get("program_id")
        if pid not in titles:
            continue
        out.append(route(path + "/url", link(match[1], int(match[2]), pid, titles[pid])))
    OUT.write_text(json.dumps({"routes": out}, indent=1) + "\n")


if __name__ == "__main__":
    main()
