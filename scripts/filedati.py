"""The program's two files as the scripts that try it read them: the call log costi.rec and Cost.ini."""
import struct

RECORD = 44


def records(path):
    """The call records after the header: (date, duration, pulses, cost, start time) each."""
    data = open(path, 'rb').read()
    out = []
    for i in range(1, len(data) // RECORD):
        r = data[i * RECORD:(i + 1) * RECORD]
        scatti, costo = struct.unpack('<hd', r[34:44])
        out.append((r[0:10].decode('latin-1'), r[26:34].decode('latin-1'), scatti, costo,
                    r[10:18].decode('latin-1')))
    return out


def header(path):
    """The header's count of the last record in use, or None when the file holds no whole record."""
    data = open(path, 'rb').read(RECORD)
    return struct.unpack('<h', data[34:36])[0] if len(data) == RECORD else None


def ini_sections(path):
    """Every section's keys and values, names in lower case; the first of duplicates wins, as the program reads."""
    sections = {}
    current = None
    for line in open(path, encoding='latin-1').read().splitlines():
        line = line.strip()
        if line.startswith('['):
            current = sections.setdefault(line[1:-1].strip().lower(), {})
        elif '=' in line and current is not None and not line.startswith(';'):
            k, v = line.split('=', 1)
            current.setdefault(k.strip().lower(), v.strip())
    return sections


def ini_value(path, section, key):
    return ini_sections(path).get(section.lower(), {}).get(key.lower(), '')


def seconds(text):
    digits = ''.join(c for c in text if c.isdigit()).rjust(6, '0')
    return int(digits[:-4]) * 3600 + int(digits[-4:-2]) * 60 + int(digits[-2:])


def totals(path):
    """Cost.ini's number of calls, total cost and total time in seconds."""
    numero = ini_value(path, 'Chiamate Totali', 'Numero')
    totale = ini_value(path, 'Costo Totale', 'Totale').replace(',', '.')
    return (int(float(numero)) if numero.strip() else 0, float(totale) if totale.strip() else 0.0,
            seconds(ini_value(path, 'Tempo Totale', 'Tempo') or '0'))
