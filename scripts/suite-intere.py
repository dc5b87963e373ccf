#!/usr/bin/env python3
"""Runs every GoogleTest program of a build once whole, its cases in a shuffled order, besides ctest's one case
per process: what one case leaves behind (a queued timer, an open box, a quit request) reaches the next only
when they share a process. The seed is printed, and given again reruns the same orders.

    scripts/suite-intere.py [build folder] [--seme N]
"""
import argparse
import json
import os
import random
import subprocess
import sys


def Programmi(cartella):
    """The GoogleTest programs ctest knows, each with its folder, once for each environment ctest runs it in."""
    elenco = subprocess.run(["ctest", "--test-dir", cartella, "--show-only=json-v1"], check=True,
                            capture_output=True, text=True).stdout
    visti = {}
    for prova in json.loads(elenco)["tests"]:
        comando = prova.get("command") or []
        if len(comando) < 2 or not comando[1].startswith("--gtest_filter="):
            continue  # not a case of a GoogleTest program (the corpus runs, the installation checks)
        proprieta = {p["name"]: p["value"] for p in prova.get("properties", [])}
        ambiente = dict(v.split("=", 1) for v in proprieta.get("ENVIRONMENT", []))
        chiave = (comando[0], tuple(sorted(ambiente.items())))
        visti.setdefault(chiave, (proprieta.get("WORKING_DIRECTORY", cartella), ambiente))
    return visti


def main():
    parametri = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parametri.add_argument("cartella", nargs="?", default="build")
    parametri.add_argument("--seme", type=int, default=random.randint(1, 99999))
    argomenti = parametri.parse_args()
    programmi = Programmi(argomenti.cartella)
    if not programmi:
        print(f"Nessun programma di prova in {argomenti.cartella}", file=sys.stderr)
        return 2
    print(f"{len(programmi)} esecuzioni, ciascuna di un programma intero in ordine casuale: seme {argomenti.seme}", flush=True)
    falliti = []
    for (programma, _), (cartella, ambiente) in sorted(programmi.items()):
        comando = [programma, "--gtest_shuffle", f"--gtest_random_seed={argomenti.seme}"]
        esito = subprocess.run(comando, cwd=cartella, env={**os.environ, **ambiente}, capture_output=True,
                               text=True)
        nome = os.path.relpath(programma, argomenti.cartella)
        if "FONTCONFIG_FILE" in ambiente:
            nome += f" (caratteri di {os.path.basename(ambiente['FONTCONFIG_FILE'])})"
        if esito.returncode == 0:
            print(f"  passa   {nome}", flush=True)
            continue
        falliti.append(nome)
        print(f"  FALLISCE {nome} (uscita {esito.returncode})", flush=True)
        righe = (esito.stdout + esito.stderr).splitlines()
        print("\n".join(r for r in righe if "FAILED" in r or "Failure" in r or "rror" in r)[-4000:], flush=True)
    if falliti:
        print(f"Falliti con il seme {argomenti.seme}: {' '.join(falliti)}", file=sys.stderr)
        print(f"Di nuovo: scripts/suite-intere.py {argomenti.cartella} --seme {argomenti.seme}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
