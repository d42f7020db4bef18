# Writes the store's art in the house style: the folded cloths of the shelf (a_clothes/katli1..4,
# white with grey shading, for the code to tint), the order bubbles with one to three wishes
# (a_store/bubble1..3), a wish and its tick, the counter the customers stand behind, the shelf
# board and the final panel. Run it and commit the SVGs.
import os, re

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

# Tinted art is white, shaded in greys, so that the tint comes out as the exact dye colour.
W, SH, OL, HI = "#FFFFFF", "#D6D6D6", "#8C8C8C", "#FFFFFF"
CREAM, CREAM_SH, CREAM_OL = "#FFF3D6", "#E2C48E", "#8A5A32"
WOOD, WOOD_SH, WOOD_OL, WOOD_LI = "#A5713F", "#87592F", "#5E3B1E", "#C39262"


def svg(path, w, h, comment, body):
    with open(os.path.join(ART, path + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
                f'  <!-- {comment} -->\n{body}</svg>\n')


def shaded(d, fill=W, shadow=SH, outline=OL, dx=-4, dy=-5, key="s"):
    # The shape in its shadow tone, the fill moved up and left over it (clipped), one outline.
    return (f'  <defs><path id="{key}" d="{d}"/><clipPath id="{key}Clip"><use href="#{key}"/></clipPath></defs>\n'
            f'  <use href="#{key}" fill="{shadow}"/>\n'
            f'  <g clip-path="url(#{key}Clip)"><use href="#{key}" fill="{fill}" transform="translate({dx} {dy})"/></g>\n'
            f'  <use href="#{key}" fill="none" stroke="{outline}" stroke-width="3.5" stroke-linejoin="round"/>\n')


def ground(cx, cy, rx):
    return f'  <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="9" fill="#3B2E2A" opacity="0.15"/>\n'


def fold(x, y, w, h, key):
    # One folded cloth lying flat: rounded at the fold on the left, a stitched hem along the top.
    r = h / 2
    d = f"M{x + r} {y} H{x + w - 12} Q{x + w} {y} {x + w} {y + 12} V{y + h - 12} Q{x + w} {y + h} {x + w - 12} {y + h} H{x + r} C{x - r / 3} {y + h} {x - r / 3} {y} {x + r} {y} Z"
    return (shaded(d, key=key) +
            f'  <path d="M{x + r + 2} {y + 2} C{x + 4} {y + 8} {x + 4} {y + h - 8} {x + r + 2} {y + h - 2}" fill="none" stroke="{SH}" stroke-width="3" stroke-linecap="round"/>\n'
            f'  <path d="M{x + r + 12} {y + 12} H{x + w - 14}" fill="none" stroke="{OL}" stroke-width="2.5" stroke-linecap="round" stroke-dasharray="6 6" opacity="0.7"/>\n'
            f'  <path d="M{x + r + 6} {y + h * 0.62} H{x + w - 6}" fill="none" stroke="{SH}" stroke-width="3" stroke-linecap="round"/>\n')


# --- the folded cloths, 2.2 x 1.8 units ----------------------------------------------------------
svg("a_clothes/katli1", 220, 180, "A folded cloth lying flat, white for the code to tint.",
    ground(112, 160, 92) + fold(24, 70, 176, 84, "a") +
    '  <path d="M62 82 Q96 76 132 78" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n')
svg("a_clothes/katli2", 220, 180, "Two cloths folded one on the other, white for the code to tint.",
    ground(112, 162, 94) + fold(20, 96, 180, 62, "a") + fold(32, 38, 164, 62, "b"))
svg("a_clothes/katli3", 220, 180, "A folded shirt, collar up, white for the code to tint.",
    ground(110, 164, 88) +
    shaded("M40 40 L84 26 Q110 46 136 26 L180 40 L196 86 L168 96 L168 150 Q168 156 162 156 H58 Q52 156 52 150 V96 L24 86 Z", key="a") +
    f'  <path d="M84 26 Q110 60 136 26" fill="{SH}" stroke="{OL}" stroke-width="3" stroke-linejoin="round"/>\n'
    f'  <path d="M110 52 V148" fill="none" stroke="{SH}" stroke-width="3" stroke-linecap="round"/>\n'
    f'  <g fill="{SH}" stroke="{OL}" stroke-width="2"><circle cx="110" cy="76" r="5"/><circle cx="110" cy="104" r="5"/><circle cx="110" cy="132" r="5"/></g>\n'
    '  <path d="M52 52 Q66 46 78 44" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>\n')
svg("a_clothes/katli4", 220, 180, "A bolt of cloth rolled up, its end loose, white for the code to tint.",
    ground(110, 160, 96) +
    shaded("M40 60 H176 C204 60 204 150 176 150 H40 C12 150 12 60 40 60 Z", key="a") +
    f'  <ellipse cx="176" cy="105" rx="22" ry="45" fill="{SH}" stroke="{OL}" stroke-width="3.5"/>\n'
    f'  <path d="M176 82 C190 86 190 124 176 128 C166 124 166 90 176 82" fill="none" stroke="{OL}" stroke-width="2.5" stroke-linecap="round"/>\n'
    f'  <path d="M40 150 C30 154 26 164 36 166 H112 L120 150 Z" fill="{W}" stroke="{OL}" stroke-width="3.5" stroke-linejoin="round"/>\n'
    f'  <path d="M56 72 H150" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>\n'
    f'  <path d="M60 96 H156 M60 118 H156" fill="none" stroke="{SH}" stroke-width="3" stroke-linecap="round"/>\n')

# --- order bubbles: 1.6, 2.6 and 3.6 units wide, 1.6 tall, the tail at the lower left -------------
for n, w in ((1, 160), (2, 260), (3, 360)):
    d = f"M30 8 H{w - 30} Q{w - 8} 8 {w - 8} 30 V108 Q{w - 8} 130 {w - 30} 130 H58 L22 154 L34 128 Q8 124 8 102 V30 Q8 8 30 8 Z"
    svg(f"a_store/bubble{n}", w, 160, f"An order bubble with room for {n} wish{'es' if n > 1 else ''}, one unit apart.",
        shaded(d, CREAM, CREAM_SH, CREAM_OL, key="b") +
        f'  <path d="M30 22 Q60 16 90 16" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.8"/>\n')

svg("a_store/wish", 90, 80, "A wished cloth in a bubble: a small folded cloth, white for the code to tint.",
    fold(10, 16, 74, 50, "a"))
svg("a_store/check", 50, 50, "The tick on a delivered wish: a green disc with a white check.",
    '  <circle cx="25" cy="25" r="21" fill="#3E9E47"/>\n  <circle cx="23" cy="23" r="19" fill="#55C15A"/>\n'
    '  <circle cx="25" cy="25" r="21" fill="none" stroke="#2F7A37" stroke-width="3.5"/>\n'
    '  <path d="M14 26 L22 34 L37 17" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>\n')

# --- the counter, cut from the shop's own picture, so that customers stand behind it -------------
with open(os.path.join(ART, "a_scenes/store.svg")) as f:
    shop = f.read()
start = shop.index("  <!-- the counter -->")
counter = shop[start:shop.rindex("</svg>")]  # the counter, its bell and the jar close the picture
clip = re.search(r'<clipPath id="counterFront">.*?</clipPath>', shop).group(0)
svg("a_store/counter", 1880, 780,
    "The shop's counter, 18.8 x 7.8 units, cut from a_scenes/store (x 860..2740, y 790..1570 there):\n"
    "       drawn in front of the customers, so that they stand behind it.",
    f'  <defs>{clip}</defs>\n  <g transform="translate(-860 -790)">\n{counter}  </g>\n')

# --- the shelf board the cloths lie on, 17.2 x 2.6 units ------------------------------------------
svg("a_store/shelf", 1720, 260, "The clothes shelf: a long wooden board with a cream cloth runner.",
    f'  <rect x="6" y="20" width="1708" height="234" rx="30" fill="{WOOD_SH}"/>\n'
    f'  <rect x="6" y="20" width="1700" height="226" rx="30" fill="{WOOD}"/>\n'
    f'  <rect x="30" y="44" width="1660" height="160" rx="20" fill="{CREAM_SH}"/>\n'
    f'  <rect x="30" y="44" width="1654" height="154" rx="20" fill="{CREAM}"/>\n'
    f'  <path d="M40 60 H1680" fill="none" stroke="#D9B77E" stroke-width="3" stroke-dasharray="10 7" stroke-linecap="round"/>\n'
    f'  <path d="M40 186 H1680" fill="none" stroke="#D9B77E" stroke-width="3" stroke-dasharray="10 7" stroke-linecap="round"/>\n'
    f'  <path d="M60 30 H420" fill="none" stroke="{WOOD_LI}" stroke-width="6" stroke-linecap="round"/>\n'
    f'  <rect x="6" y="20" width="1708" height="234" rx="30" fill="none" stroke="{WOOD_OL}" stroke-width="4"/>\n')

# --- the final panel, 11 x 8.6 units --------------------------------------------------------------
svg("a_store/final_panel", 1100, 860, "The end of a visit: a cream card with a stitched edge and four rows for the counts.",
    f'  <rect x="6" y="6" width="1088" height="848" rx="56" fill="{CREAM_SH}"/>\n'
    f'  <rect x="6" y="6" width="1088" height="836" rx="56" fill="{CREAM}"/>\n'
    f'  <rect x="28" y="28" width="1044" height="792" rx="40" fill="none" stroke="#D9B77E" stroke-width="4" stroke-dasharray="12 9" stroke-linecap="round"/>\n'
    + "".join(f'  <rect x="120" y="{y}" width="860" height="104" rx="26" fill="#F6E4BC"/>\n' for y in (206, 326, 446, 566))
    + f'  <path d="M70 20 Q110 14 220 14" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.8"/>\n'
    f'  <rect x="6" y="6" width="1088" height="848" rx="56" fill="none" stroke="{CREAM_OL}" stroke-width="5"/>\n')
