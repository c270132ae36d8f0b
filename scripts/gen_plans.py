#!/usr/bin/env python3
"""Writes assets/tvPlans/*.json and assets/countries.json.

The plan files are derived from channel rasters (first channel edge, channel width,
label) rather than typed value by value, so a slip shows up as a wrong rule, not as
one stray number. Run from anywhere; the output is committed with this script.

    python3 scripts/gen_plans.py
"""

import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def mhz(value):
    # 474.0 -> 474, 177.5 -> 177.5: plan files show whole numbers without ".0".
    value = round(value, 3)
    return int(value) if value == int(value) else value


def raster(labels, lower_edge, width):
    """Contiguous channels of equal width starting at lower_edge (MHz)."""
    return [(label, mhz(lower_edge + i * width + width / 2)) for i, label in enumerate(labels)]


def edges(channels):
    """Channels given by their own band edges (lower, upper) in MHz."""
    return [(label, mhz((lo + hi) / 2)) for label, lo, hi in channels]


def numbered(first, last, prefix=""):
    return [f"{prefix}{n}" for n in range(first, last + 1)]


# UHF bands IV/V with 8 MHz channels, channel 21 at 470-478 MHz (ITU Region 1 raster).
# The loader drops what lies above 790 MHz; the files keep the whole raster.
UHF_8MHZ = raster(numbered(21, 69), 470, 8)

PLANS = {
    # CCIR / ITU-R Region 1, Systems B (7 MHz VHF) and G (8 MHz UHF).
    "general": raster(numbered(2, 4, "E"), 47, 7)
    + raster(numbered(5, 12, "E"), 174, 7)
    + UHF_8MHZ,
    # Italian VHF lettering; the channels do not sit on one raster, so each has its edges.
    "italy": edges([
        ("A", 52.5, 59.5),
        ("B", 61, 68),
        ("C", 81, 88),
        ("D", 174, 181),
        ("E", 182.5, 189.5),
        ("F", 191, 198),
        ("G", 200, 207),
        ("H", 209, 216),
        ("H1", 216, 223),
        ("H2", 223, 230),
    ]) + UHF_8MHZ,
    # System L band III: vision carriers 176.00 + 8k MHz, 1.25 MHz above the lower edge.
    "france": raster(numbered(5, 10, "L"), 174.75, 8) + UHF_8MHZ,
    # Irish System I VHF: vision carriers 45.75/53.75/61.75 and 175.25 + 8k MHz.
    "ireland": raster(["A", "B", "C"], 44.5, 8)
    + raster(["D", "E", "F", "G", "H", "J"], 174, 8)
    + UHF_8MHZ,
    # OIRT Systems D/K, 8 MHz; band I/II channels are not contiguous.
    "oirt": edges([
        ("R1", 48.5, 56.5),
        ("R2", 58, 66),
        ("R3", 76, 84),
        ("R4", 84, 92),
        ("R5", 92, 100),
    ]) + raster(numbered(6, 12, "R"), 174, 8) + UHF_8MHZ,
    # ACMA VHF plan (7 MHz) with 5A and 9A; channels 10-12 as moved up for 9A.
    "australia": edges([
        ("0", 45, 52),
        ("1", 56, 63),
        ("2", 63, 70),
        ("3", 85, 92),
        ("4", 94, 101),
        ("5", 101, 108),
        ("5A", 137, 144),
    ]) + raster(["6", "7", "8", "9", "9A", "10", "11", "12"], 174, 7)
    + raster(numbered(28, 69), 526, 7),
    # FCC 47 CFR 73.603 raster, 6 MHz; UHF 14-51 as used across the Americas
    # (channel 37 is the radio-astronomy channel, kept so the raster stays whole).
    "americas": raster(["2", "3", "4"], 54, 6)
    + raster(["5", "6"], 76, 6)
    + raster(numbered(7, 13), 174, 6)
    + raster(numbered(14, 51), 470, 6),
    # Japanese VHF plan: 1-3 and 4-7 contiguous, 8 overlaps 7 by 2 MHz, 9-12 follow 8.
    "japan": raster(["1", "2", "3"], 90, 6)
    + raster(["4", "5", "6", "7"], 170, 6)
    + raster(numbered(8, 12), 192, 6)
    + raster(numbered(13, 52), 470, 6),
    # UK: UHF only, System I 8 MHz, channels 21-68.
    "uk": raster(numbered(21, 68), 470, 8),
    # Chinese GB 3174 plan (PAL-D/K, 8 MHz): a gap 566-606 MHz in UHF.
    "china": raster(numbered(1, 3, "DS-"), 48.5, 8)
    + raster(["DS-4", "DS-5"], 76, 8)
    + raster(numbered(6, 12, "DS-"), 167, 8)
    + raster(numbered(13, 24, "DS-"), 470, 8)
    + raster(numbered(25, 68, "DS-"), 606, 8),
    # New Zealand System B VHF (7 MHz): 1 at 44-51, 2-3 at 54-68, 4-11 at 174-230; UHF 8 MHz.
    "newzealand": raster(["1"], 44, 7)
    + raster(["2", "3"], 54, 7)
    + raster(numbered(4, 11), 174, 7)
    + UHF_8MHZ,
}

# code: (name, dial code, plan). Every ISO 3166-1 alpha-2 code.
COUNTRIES = {
    "AD": ("Andorra", "+376", "general"),
    "AE": ("United Arab Emirates", "+971", "general"),
    "AF": ("Afghanistan", "+93", "general"),
    "AG": ("Antigua and Barbuda", "+1", "americas"),
    "AI": ("Anguilla", "+1", "americas"),
    "AL": ("Albania", "+355", "general"),
    "AM": ("Armenia", "+374", "oirt"),
    "AO": ("Angola", "+244", "general"),
    "AQ": ("Antarctica", "+672", "general"),
    "AR": ("Argentina", "+54", "americas"),
    "AS": ("American Samoa", "+1", "americas"),
    "AT": ("Austria", "+43", "general"),
    "AU": ("Australia", "+61", "australia"),
    "AW": ("Aruba", "+297", "americas"),
    "AX": ("Åland Islands", "+358", "general"),
    "AZ": ("Azerbaijan", "+994", "oirt"),
    "BA": ("Bosnia and Herzegovina", "+387", "general"),
    "BB": ("Barbados", "+1", "americas"),
    "BD": ("Bangladesh", "+880", "general"),
    "BE": ("Belgium", "+32", "general"),
    "BF": ("Burkina Faso", "+226", "general"),
    "BG": ("Bulgaria", "+359", "general"),
    "BH": ("Bahrain", "+973", "general"),
    "BI": ("Burundi", "+257", "general"),
    "BJ": ("Benin", "+229", "general"),
    "BL": ("Saint Barthélemy", "+590", "france"),
    "BM": ("Bermuda", "+1", "americas"),
    "BN": ("Brunei Darussalam", "+673", "general"),
    "BO": ("Bolivia", "+591", "americas"),
    "BQ": ("Bonaire, Sint Eustatius and Saba", "+599", "americas"),
    "BR": ("Brazil", "+55", "americas"),
    "BS": ("Bahamas", "+1", "americas"),
    "BT": ("Bhutan", "+975", "general"),
    "BV": ("Bouvet Island", "+47", "general"),
    "BW": ("Botswana", "+267", "general"),
    "BY": ("Belarus", "+375", "oirt"),
    "BZ": ("Belize", "+501", "americas"),
    "CA": ("Canada", "+1", "americas"),
    "CC": ("Cocos (Keeling) Islands", "+61", "australia"),
    "CD": ("Congo, Democratic Republic of the", "+243", "general"),
    "CF": ("Central African Republic", "+236", "general"),
    "CG": ("Congo", "+242", "general"),
    "CH": ("Switzerland", "+41", "general"),
    "CI": ("Côte d'Ivoire", "+225", "general"),
    "CK": ("Cook Islands", "+682", "newzealand"),
    "CL": ("Chile", "+56", "americas"),
    "CM": ("Cameroon", "+237", "general"),
    "CN": ("China", "+86", "china"),
    "CO": ("Colombia", "+57", "americas"),
    "CR": ("Costa Rica", "+506", "americas"),
    "CU": ("Cuba", "+53", "americas"),
    "CV": ("Cabo Verde", "+238", "general"),
    "CW": ("Curaçao", "+599", "americas"),
    "CX": ("Christmas Island", "+61", "australia"),
    "CY": ("Cyprus", "+357", "general"),
    "CZ": ("Czechia", "+420", "general"),
    "DE": ("Germany", "+49", "general"),
    "DJ": ("Djibouti", "+253", "general"),
    "DK": ("Denmark", "+45", "general"),
    "DM": ("Dominica", "+1", "americas"),
    "DO": ("Dominican Republic", "+1", "americas"),
    "DZ": ("Algeria", "+213", "general"),
    "EC": ("Ecuador", "+593", "americas"),
    "EE": ("Estonia", "+372", "general"),
    "EG": ("Egypt", "+20", "general"),
    "EH": ("Western Sahara", "+212", "general"),
    "ER": ("Eritrea", "+291", "general"),
    "ES": ("Spain", "+34", "general"),
    "ET": ("Ethiopia", "+251", "general"),
    "FI": ("Finland", "+358", "general"),
    "FJ": ("Fiji", "+679", "general"),
    "FK": ("Falkland Islands (Malvinas)", "+500", "uk"),
    "FM": ("Micronesia, Federated States of", "+691", "americas"),
    "FO": ("Faroe Islands", "+298", "general"),
    "FR": ("France", "+33", "france"),
    "GA": ("Gabon", "+241", "general"),
    "GB": ("United Kingdom", "+44", "uk"),
    "GD": ("Grenada", "+1", "americas"),
    "GE": ("Georgia", "+995", "oirt"),
    "GF": ("French Guiana", "+594", "france"),
    "GG": ("Guernsey", "+44", "uk"),
    "GH": ("Ghana", "+233", "general"),
    "GI": ("Gibraltar", "+350", "uk"),
    "GL": ("Greenland", "+299", "general"),
    "GM": ("Gambia", "+220", "general"),
    "GN": ("Guinea", "+224", "general"),
    "GP": ("Guadeloupe", "+590", "france"),
    "GQ": ("Equatorial Guinea", "+240", "general"),
    "GR": ("Greece", "+30", "general"),
    "GS": ("South Georgia and the South Sandwich Islands", "+500", "uk"),
    "GT": ("Guatemala", "+502", "americas"),
    "GU": ("Guam", "+1", "americas"),
    "GW": ("Guinea-Bissau", "+245", "general"),
    "GY": ("Guyana", "+592", "americas"),
    "HK": ("Hong Kong", "+852", "general"),
    "HM": ("Heard Island and McDonald Islands", "+672", "australia"),
    "HN": ("Honduras", "+504", "americas"),
    "HR": ("Croatia", "+385", "general"),
    "HT": ("Haiti", "+509", "americas"),
    "HU": ("Hungary", "+36", "general"),
    "ID": ("Indonesia", "+62", "general"),
    "IE": ("Ireland", "+353", "ireland"),
    "IL": ("Israel", "+972", "general"),
    "IM": ("Isle of Man", "+44", "uk"),
    "IN": ("India", "+91", "general"),
    "IO": ("British Indian Ocean Territory", "+246", "general"),
    "IQ": ("Iraq", "+964", "general"),
    "IR": ("Iran", "+98", "general"),
    "IS": ("Iceland", "+354", "general"),
    "IT": ("Italy", "+39", "italy"),
    "JE": ("Jersey", "+44", "uk"),
    "JM": ("Jamaica", "+1", "americas"),
    "JO": ("Jordan", "+962", "general"),
    "JP": ("Japan", "+81", "japan"),
    "KE": ("Kenya", "+254", "general"),
    "KG": ("Kyrgyzstan", "+996", "oirt"),
    "KH": ("Cambodia", "+855", "general"),
    "KI": ("Kiribati", "+686", "general"),
    "KM": ("Comoros", "+269", "general"),
    "KN": ("Saint Kitts and Nevis", "+1", "americas"),
    "KP": ("North Korea", "+850", "oirt"),
    "KR": ("South Korea", "+82", "americas"),
    "KW": ("Kuwait", "+965", "general"),
    "KY": ("Cayman Islands", "+1", "americas"),
    "KZ": ("Kazakhstan", "+7", "oirt"),
    "LA": ("Laos", "+856", "general"),
    "LB": ("Lebanon", "+961", "general"),
    "LC": ("Saint Lucia", "+1", "americas"),
    "LI": ("Liechtenstein", "+423", "general"),
    "LK": ("Sri Lanka", "+94", "general"),
    "LR": ("Liberia", "+231", "general"),
    "LS": ("Lesotho", "+266", "general"),
    "LT": ("Lithuania", "+370", "general"),
    "LU": ("Luxembourg", "+352", "general"),
    "LV": ("Latvia", "+371", "general"),
    "LY": ("Libya", "+218", "general"),
    "MA": ("Morocco", "+212", "general"),
    "MC": ("Monaco", "+377", "france"),
    "MD": ("Moldova", "+373", "oirt"),
    "ME": ("Montenegro", "+382", "general"),
    "MF": ("Saint Martin (French part)", "+590", "france"),
    "MG": ("Madagascar", "+261", "general"),
    "MH": ("Marshall Islands", "+692", "americas"),
    "MK": ("North Macedonia", "+389", "general"),
    "ML": ("Mali", "+223", "general"),
    "MM": ("Myanmar", "+95", "general"),
    "MN": ("Mongolia", "+976", "oirt"),
    "MO": ("Macao", "+853", "general"),
    "MP": ("Northern Mariana Islands", "+1", "americas"),
    "MQ": ("Martinique", "+596", "france"),
    "MR": ("Mauritania", "+222", "general"),
    "MS": ("Montserrat", "+1", "americas"),
    "MT": ("Malta", "+356", "general"),
    "MU": ("Mauritius", "+230", "general"),
    "MV": ("Maldives", "+960", "general"),
    "MW": ("Malawi", "+265", "general"),
    "MX": ("Mexico", "+52", "americas"),
    "MY": ("Malaysia", "+60", "general"),
    "MZ": ("Mozambique", "+258", "general"),
    "NA": ("Namibia", "+264", "general"),
    "NC": ("New Caledonia", "+687", "france"),
    "NE": ("Niger", "+227", "general"),
    "NF": ("Norfolk Island", "+672", "australia"),
    "NG": ("Nigeria", "+234", "general"),
    "NI": ("Nicaragua", "+505", "americas"),
    "NL": ("Netherlands", "+31", "general"),
    "NO": ("Norway", "+47", "general"),
    "NP": ("Nepal", "+977", "general"),
    "NR": ("Nauru", "+674", "general"),
    "NU": ("Niue", "+683", "newzealand"),
    "NZ": ("New Zealand", "+64", "newzealand"),
    "OM": ("Oman", "+968", "general"),
    "PA": ("Panama", "+507", "americas"),
    "PE": ("Peru", "+51", "americas"),
    "PF": ("French Polynesia", "+689", "france"),
    "PG": ("Papua New Guinea", "+675", "australia"),
    "PH": ("Philippines", "+63", "americas"),
    "PK": ("Pakistan", "+92", "general"),
    "PL": ("Poland", "+48", "general"),
    "PM": ("Saint Pierre and Miquelon", "+508", "france"),
    "PN": ("Pitcairn", "+64", "newzealand"),
    "PR": ("Puerto Rico", "+1", "americas"),
    "PS": ("Palestine, State of", "+970", "general"),
    "PT": ("Portugal", "+351", "general"),
    "PW": ("Palau", "+680", "americas"),
    "PY": ("Paraguay", "+595", "americas"),
    "QA": ("Qatar", "+974", "general"),
    "RE": ("Réunion", "+262", "france"),
    "RO": ("Romania", "+40", "general"),
    "RS": ("Serbia", "+381", "general"),
    "RU": ("Russian Federation", "+7", "oirt"),
    "RW": ("Rwanda", "+250", "general"),
    "SA": ("Saudi Arabia", "+966", "general"),
    "SB": ("Solomon Islands", "+677", "general"),
    "SC": ("Seychelles", "+248", "general"),
    "SD": ("Sudan", "+249", "general"),
    "SE": ("Sweden", "+46", "general"),
    "SG": ("Singapore", "+65", "general"),
    "SH": ("Saint Helena, Ascension and Tristan da Cunha", "+290", "uk"),
    "SI": ("Slovenia", "+386", "general"),
    "SJ": ("Svalbard and Jan Mayen", "+47", "general"),
    "SK": ("Slovakia", "+421", "general"),
    "SL": ("Sierra Leone", "+232", "general"),
    "SM": ("San Marino", "+378", "italy"),
    "SN": ("Senegal", "+221", "general"),
    "SO": ("Somalia", "+252", "general"),
    "SR": ("Suriname", "+597", "americas"),
    "SS": ("South Sudan", "+211", "general"),
    "ST": ("Sao Tome and Principe", "+239", "general"),
    "SV": ("El Salvador", "+503", "americas"),
    "SX": ("Sint Maarten (Dutch part)", "+1", "americas"),
    "SY": ("Syria", "+963", "general"),
    "SZ": ("Eswatini", "+268", "general"),
    "TC": ("Turks and Caicos Islands", "+1", "americas"),
    "TD": ("Chad", "+235", "general"),
    "TF": ("French Southern Territories", "+262", "france"),
    "TG": ("Togo", "+228", "general"),
    "TH": ("Thailand", "+66", "general"),
    "TJ": ("Tajikistan", "+992", "oirt"),
    "TK": ("Tokelau", "+690", "newzealand"),
    "TL": ("Timor-Leste", "+670", "general"),
    "TM": ("Turkmenistan", "+993", "oirt"),
    "TN": ("Tunisia", "+216", "general"),
    "TO": ("Tonga", "+676", "general"),
    "TR": ("Türkiye", "+90", "general"),
    "TT": ("Trinidad and Tobago", "+1", "americas"),
    "TV": ("Tuvalu", "+688", "general"),
    "TW": ("Taiwan", "+886", "americas"),
    "TZ": ("Tanzania", "+255", "general"),
    "UA": ("Ukraine", "+380", "oirt"),
    "UG": ("Uganda", "+256", "general"),
    "UM": ("United States Minor Outlying Islands", "+1", "americas"),
    "US": ("United States", "+1", "americas"),
    "UY": ("Uruguay", "+598", "americas"),
    "UZ": ("Uzbekistan", "+998", "oirt"),
    "VA": ("Holy See", "+39", "italy"),
    "VC": ("Saint Vincent and the Grenadines", "+1", "americas"),
    "VE": ("Venezuela", "+58", "americas"),
    "VG": ("Virgin Islands (British)", "+1", "americas"),
    "VI": ("Virgin Islands (U.S.)", "+1", "americas"),
    "VN": ("Viet Nam", "+84", "oirt"),
    "VU": ("Vanuatu", "+678", "general"),
    "WF": ("Wallis and Futuna", "+681", "france"),
    "WS": ("Samoa", "+685", "general"),
    "YE": ("Yemen", "+967", "general"),
    "YT": ("Mayotte", "+262", "france"),
    "ZA": ("South Africa", "+27", "general"),
    "ZM": ("Zambia", "+260", "general"),
    "ZW": ("Zimbabwe", "+263", "general"),
}


def check():
    assert len(COUNTRIES) == 249, len(COUNTRIES)
    for code, (name, dial, plan) in COUNTRIES.items():
        assert len(code) == 2 and code.isupper(), code
        assert name and dial.startswith("+"), code
        assert plan in PLANS, (code, plan)
    for plan, channels in PLANS.items():
        labels = [label for label, _ in channels]
        assert len(labels) == len(set(labels)), plan
        values = [value for _, value in channels]
        assert all(a < b for a, b in zip(values, values[1:])), plan


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def plan_text(channels):
    lines = [f"  {json.dumps(label)}: {json.dumps(value)}" for label, value in channels]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def countries_text():
    lines = []
    for code in sorted(COUNTRIES):
        name, dial, plan = COUNTRIES[code]
        entry = {"name": name, "dialCode": dial, "tvPlan": plan}
        lines.append(f"  {json.dumps(code)}: {json.dumps(entry, ensure_ascii=False)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    check()
    plans_dir = os.path.join(ROOT, "tvPlans")
    os.makedirs(plans_dir, exist_ok=True)
    for plan, channels in PLANS.items():
        write(os.path.join(plans_dir, plan + ".json"), plan_text(channels))
    write(os.path.join(ROOT, "countries.json"), countries_text())
    print(f"wrote {len(PLANS)} plans and {len(COUNTRIES)} countries under {os.path.normpath(ROOT)}",
          file=sys.stderr)


if __name__ == "__main__":
    main()
