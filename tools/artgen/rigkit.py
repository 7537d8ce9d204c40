"""Rig writer: parts, clips and the state machine, written one record a line."""

import json
import os


def _num(v):
    if isinstance(v, float):
        v = round(v, 3)
        if v == int(v):
            return str(int(v))
    return json.dumps(v)


def _val(v):
    if isinstance(v, (int, float)) and not isinstance(v, bool):
        return _num(v)
    if isinstance(v, list):
        return "[" + ", ".join(_val(x) for x in v) + "]"
    if isinstance(v, dict):
        return "{" + ", ".join(f"{json.dumps(k)}: {_val(x)}" for k, x in v.items()) + "}"
    return json.dumps(v)


class Rig:
    def __init__(self, scale=1.0):
        self.scale = scale
        self.parts = []
        self.names = set()
        self.clips = {}
        self.parameters = {}
        self.states = {}
        self.default = None
        self.transitions = []
        self.hidden = {}

    def part(self, name, parent, sprite, x, y, pivot, z, tint=None, variants=None):
        assert name not in self.names, name
        assert parent == "" or parent in self.names, parent
        rec = {
            "name": name,
            "parent": parent,
            "sprite": sprite,
            "x": x,
            "y": y,
            "pivot": list(pivot),
            "z": z,
        }
        if tint:
            rec["tint"] = tint
        if variants:
            rec["variants"] = variants
        self.parts.append(rec)
        self.names.add(name)
        return name

    def locator(self, name, parent, x, y):
        """A point that the game reads (aim points, muzzles); it draws nothing."""
        return self.part(name, parent, "", x, y, [0, 0], 0)

    def hide_by_default(self, part):
        """Parts that only some clips show (sparks, dust, flashes): every other clip hides them."""
        self.hidden[part] = True

    def clip(self, name, length, loop, tracks, events=None):
        """A later track of the same part and property replaces an earlier one, so that kinds can
        override the shared motion."""
        chosen = {}
        for t in tracks:
            assert t["part"] in self.names, (name, t["part"])
            assert t["keys"][-1][0] <= length + 1e-6, (name, t["part"], t["property"])
            chosen[(t["part"], t["property"])] = t
        self.clips[name] = {"length": length, "loop": loop, "tracks": list(chosen.values()),
                            "events": events or []}

    def state(self, name, clip, nxt=None, speed=None):
        rec = {"clip": clip}
        if nxt:
            rec["next"] = nxt
        if speed:
            rec["speed"] = speed
        self.states[name] = rec

    def go(self, frm, to, *when):
        self.transitions.append({"from": frm, "to": to, "when": list(when)})

    def _finish_clips(self):
        for clip in self.clips.values():
            shown = {t["part"] for t in clip["tracks"] if t["property"] == "active"}
            for part in self.hidden:
                if part not in shown:
                    clip["tracks"].append(
                        {"part": part, "property": "active", "step": True, "keys": [[0, 0]]}
                    )

    def _check(self):
        """Every state plays a clip, every transition joins states on known parameters."""
        assert self.default in self.states, self.default
        for name, st in self.states.items():
            assert st["clip"] in self.clips, (name, st["clip"])
            assert st.get("next", self.default) in self.states, (name, st["next"])
        for t in self.transitions:
            assert t["to"] in self.states and (t["from"] == "*" or t["from"] in self.states), t
            for cond in t["when"]:
                param = cond.lstrip("!").split(">")[0].split("<")[0]
                assert param in self.parameters, (t, param)
        for name, clip in self.clips.items():
            for time, event in clip["events"]:
                assert 0 <= time <= clip["length"] + 1e-6, (name, event)

    def text(self):
        self._finish_clips()
        self._check()
        lines = ["{", f'  "scale": {_num(self.scale)},', '  "parts": [']
        lines.append(",\n".join("    " + _val(p) for p in self.parts))
        lines.append("  ],")
        lines.append('  "clips": {')
        clip_texts = []
        for name, c in self.clips.items():
            head = (
                f'    {json.dumps(name)}: {{"length": {_num(c["length"])}, '
                f'"loop": {"true" if c["loop"] else "false"},'
            )
            tracks = ",\n".join("        " + _val(t) for t in c["tracks"])
            events = _val([[t, e] for t, e in c["events"]])
            clip_texts.append(
                head + '\n      "tracks": [\n' + tracks + "\n      ],\n" + f'      "events": {events}}}'
            )
        lines.append(",\n".join(clip_texts))
        lines.append("  },")
        lines.append(f'  "parameters": {_val(self.parameters)},')
        lines.append('  "states": {')
        lines.append(
            ",\n".join(f"    {json.dumps(k)}: {_val(v)}" for k, v in self.states.items())
        )
        lines.append("  },")
        lines.append(f'  "default": {json.dumps(self.default)},')
        lines.append('  "transitions": [')
        lines.append(",\n".join("    " + _val(t) for t in self.transitions))
        lines.append("  ]")
        lines.append("}")
        text = "\n".join(lines) + "\n"
        json.loads(text)
        return text

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(self.text())


def track(part, prop, keys, step=False):
    rec = {"part": part, "property": prop, "keys": [[t, v] for t, v in keys]}
    if step:
        rec["step"] = True
    return rec


def wave(part, prop, length, lo, hi, phase=0.0, n=4):
    """A smooth back-and-forth over one loop: lo at the phase, hi half a loop later."""
    keys = []
    for i in range(n + 1):
        t = length * i / n
        u = ((i / n) + phase) % 1.0
        tri = 1 - abs(2 * u - 1)
        keys.append([round(t, 3), round(lo + (hi - lo) * tri, 3)])
    return track(part, prop, keys)


def check_sprites(assets):
    """Every sprite that a rig names exists under art/; returns the missing ones."""
    missing = []
    folder = os.path.join(assets, "animations")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".rig.json"):
            continue
        with open(os.path.join(folder, name)) as fh:
            rig = json.load(fh)
        for part in rig["parts"]:
            for sprite in [part["sprite"]] + part.get("variants", []):
                if sprite and not os.path.exists(os.path.join(assets, "art", sprite + ".svg")):
                    missing.append(f"{name}: {sprite}")
        for clip in rig["clips"].values():
            for t in clip["tracks"]:
                if t["property"] == "sprite":
                    for _, sprite in t["keys"]:
                        if not os.path.exists(os.path.join(assets, "art", sprite + ".svg")):
                            missing.append(f"{name}: {sprite}")
    return missing
