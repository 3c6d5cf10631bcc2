"""What the benchmarks share: large databases, timed runs of the program and of the engines' own shells, the table."""
import itertools
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from pathlib import Path

TRIES = 3
GROWTH_TRIES = 5
PERIOD = "CONVENIO = 'C01' AND ANO = '2026' AND MES = '03' AND PERIODO = '01'"


def numbers(name, count):
    """A table of the numbers 0 to count - 1, in the column i, for a WITH RECURSIVE clause."""
    return f"{name}(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM {name} WHERE i < {count - 1})"


def movement_script(employees, concepts=20, periods=5):
    """Convenio C01 with a row for every employee and concept in each of the first months of 2026.

    Employees are E10000 onwards, in the areas A0 to A9; concepts are 100 onwards, every fifth one a deduction.
    """
    return f"""
    UPDATE KHD_USUARIO SET COMPANIA = '01';
    INSERT INTO EPR (COMPANIA, RAZONSOCIAL, NIT) VALUES ('01', 'Empresa', '900100200-1');
    INSERT INTO CNV (CONVENIO, DESCRIPCION, POLITICA, PLTFCT) VALUES ('C01', 'Convenio grande', 'POLBASE', 'CIEBASE');
    WITH RECURSIVE {numbers('n', periods)} INSERT INTO CPV (CONVENIO, ANO, MES, PERIODO) SELECT 'C01', '2026', '0' || (i + 1), '01' FROM n;
    UPDATE CPV SET F_INI = '2026-03-01', F_FIN = '2026-03-31' WHERE MES = '03';
    WITH RECURSIVE {numbers('n', concepts)} INSERT INTO CPT (CONCEPTO, DESCRIPCION, TIPO)
        SELECT '' || (100 + i), 'Concepto ' || i, CASE i % 5 WHEN 4 THEN '2' ELSE '1' END FROM n;
    INSERT INTO CPTV (CONVENIO, CONCEPTO, CPTCNV, DESCRIPCION) SELECT 'C01', CONCEPTO, 'V' || CONCEPTO, DESCRIPCION FROM CPT;
    INSERT INTO TNM VALUES ('01', 240, 30, 8);
    INSERT INTO OFI (OFICIO, DESCRIPCION) VALUES ('AUX', 'Auxiliar');
    INSERT INTO DTR (INDICE) VALUES ('Area');
    WITH RECURSIVE {numbers('n', 10)} INSERT INTO DTS SELECT 'Area', 'A' || i, 'Área ' || i FROM n;
    WITH RECURSIVE {numbers('n', employees)} INSERT INTO EMP (EMPLEADO, APELLIDO, NOMBRE, AREA, OFICIO, TIPO_NOM, CCOSTO)
        SELECT 'E' || (10000 + i), 'Muñoz ' || (i * 7919 % 10007), 'Ana María', 'A' || (i % 10), 'AUX', '01', '100' FROM n;
    INSERT INTO EMPV (EMPLEADO, CONVENIO, SALARIO, TIPO_NOM, OFICIO) SELECT EMPLEADO, 'C01', 2400000, '01', 'AUX' FROM EMP;
    INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) SELECT EMPLEADO, APELLIDO FROM EMP;
    INSERT INTO MLC (CNS, CONVENIO, ANO, MES, PERIODO, EMPLEADO, TERCERO, CONCEPTO, CPTCNV, F_LIQ, HORAS, VALOR, AREA, OFICIO, CCOSTO)
        SELECT MES || EMPLEADO || CONCEPTO, 'C01', ANO, MES, PERIODO, EMPLEADO, EMPLEADO, CONCEPTO, 'V' || CONCEPTO, '2026-03-31', 8,
            CAST(CONCEPTO AS INTEGER) * 1000.25, AREA, OFICIO, CCOSTO
        FROM CPV, EMP, CPT ORDER BY 1;
    """


def march_queue(convenio):
    """The commands that open the liquidation launcher with the convenio's March queued."""
    return f"""
set CPV:CONVENIO {convenio}
set CPV:MES 03
set CPV:PERIODO 01
start Wqrb:LiqCNV
> window Proceso de Liquidación de los Convenios
click ?Button4
> window Insertar Calendarios de Convenios
type ?GLO:CONVENIO {convenio}
type ?GLO:ANO 2026
click Aceptar
"""


def report_by_area(file):
    """The commands that take a launcher on to its report over movement_script's areas, timed as the lap "report"."""
    return f"""
click Clasificacion
row ?LIST1 Area
click "Indicar Clasificacion"
type ?QCL:CNS 1
type ?QCL:DESDE A0
type ?QCL:HASTA A9
click Aceptar
click "Continuar con Informe"
type ?DESTINO Archivo
type ?TMPFILE {file}
lap before
click ?OK
lap report
"""


class Bench:
    def __init__(self, build):
        self.build = build
        self.within_bounds = True
        self._names = itertools.count()
        self._movements = {}

    def __enter__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="convenios-bench-"))
        print("| Benchmark | Seconds | Reference | Ratio | Median ratio | Bound | Peak MB | Bound MB |\n"
              "|---|--:|--:|--:|--:|--:|--:|--:|")
        return self

    def __exit__(self, *_):
        shutil.rmtree(self.folder)

    def database(self, script, engine="sqlite", analyzed=True):
        """The address of a new database that has the schema and what the script inserts. One on PostgreSQL that
        is not `analyzed` is as the shell leaves it: without the server's statistics."""
        name = f"bench{next(self._names)}"
        address = str(self.folder / f"{name}.db")
        if engine == "postgresql":
            address = self._server(name)
            self.sql(self._server("postgres"), f"CREATE DATABASE {name}")
        self.replay(address, "", tries=1)
        analyze = " VACUUM ANALYZE;" if engine == "postgresql" and analyzed else ""
        self.sql(address, f"BEGIN; {script}; COMMIT;{analyze}")
        return address

    @staticmethod
    def _server(name):
        return f"postgresql://admin@/{name}?host={os.environ['CONVENIOS_TEST_PG']}"

    def movement(self, employees=10000, engine="sqlite"):
        """The database of movement_script, made once for all the benchmarks. One that writes works on a copy."""
        if (employees, engine) not in self._movements:
            self._movements[employees, engine] = self.database(movement_script(employees), engine)
        return self._movements[employees, engine]

    def copy(self, database):
        """A fresh copy of a database, in place of the previous one. On PostgreSQL the copy starts without the
        server's counts of changes, as a database that nobody has touched since it was filled."""
        if database.startswith("postgresql:"):
            original = database.split("/")[3].split("?")[0]
            self.sql(self._server("postgres"), f"SET client_min_messages = warning; DROP DATABASE IF EXISTS copy; CREATE DATABASE copy TEMPLATE {original}")
            return self._server("copy")
        for file in self.folder.glob("copy.db*"):
            file.unlink()
        return str(shutil.copy(database, self.folder / "copy.db"))

    def sql(self, database, script):
        """Runs a script in the engine's own shell, printing to /dev/null, and returns the seconds that it took."""
        shell = ["psql", "-qXAt", "-v", "ON_ERROR_STOP=1"] if database.startswith("postgresql:") else ["sqlite3", "-bail"]
        start = time.perf_counter()
        subprocess.run([*shell, database], input=script.encode(), stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start

    def replay(self, database, scenario, writes=False, tries=TRIES, references=None):
        """The best seconds of each `lap` of the scenario, by name, and the peak memory in MB; with `references`, the
        shell's script for each of some laps, also a Measure of those laps beside the shell's, tried in turns."""
        laps, peak, measure = self.replays([(database, scenario, references)], writes, tries)[0]
        return (laps, peak) if references is None else (laps, peak, measure)

    def replays(self, runs, writes=False, tries=TRIES):
        """For each run of `runs`, (database, scenario) or (database, scenario, {lap: the shell's script}): the best
        seconds of each lap, the peak memory, and a Measure of every try. The tries take turns, each shell try just
        before the program's, so that a machine that slows down for a while slows all of them alike."""
        runs = [(*run, None)[:3] for run in runs]
        for index, (_, scenario, _) in enumerate(runs):
            (self.folder / f"scenario{index}").write_text(scenario)
        measures = [Measure() for _ in runs]
        peaks = [0] * len(runs)
        for _ in range(tries):
            for index, (database, _, references) in enumerate(runs):
                for lap, script in (references or {}).items():
                    seconds = self.sql(self.copy(database) if writes else database, script)
                    measures[index].references.setdefault(lap, []).append(seconds)
                laps, peak = self._try(self.copy(database) if writes else database, f"scenario{index}")
                measures[index].tried.append(laps)
                peaks[index] = max(peaks[index], peak)
        return [(measure.best(), peak, measure) for measure, peak in zip(measures, peaks)]

    def together(self, database, scenarios, tries=TRIES):
        """Replays the scenarios at once, as workstations on one fresh copy of the database: for each try, the laps
        of each scenario."""
        for index, scenario in enumerate(scenarios):
            (self.folder / f"together{index}").write_text(scenario)
        everything = []
        for _ in range(tries):
            copy = self.copy(database)
            started = [self._start(copy, f"together{index}") for index in range(len(scenarios))]
            everything.append([self._finish(process)[0] for process in started])
        return everything

    def _start(self, database, scenario):
        command = ["/usr/bin/time", "-f", "peak %M", self.build / "bin/convenios-replay", "--db", database, scenario]
        return subprocess.Popen(command, cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def _try(self, database, scenario):
        """Replays the scenario file once: the seconds of each lap, and the peak memory in MB."""
        return self._finish(self._start(database, scenario))

    def _finish(self, process):
        stdout, stderr = process.communicate()
        if process.returncode != 0:
            raise RuntimeError(stdout[-2000:] + stderr)
        laps, peak = {}, 0
        for kind, *values in filter(None, map(str.split, stderr.splitlines())):
            if kind == "lap":
                laps[values[0]] = float(values[1])
            elif kind == "peak":
                peak = int(values[0]) / 1024
        return laps, peak

    def report_growth(self, name, smaller, larger, lap, bound, peak=None):
        """How much longer the larger data takes: the median of the tries' ratios, each try of the larger data against
        the try of the smaller one just before it."""
        pairs = sorted(zip(smaller, larger), key=lambda pair: pair[1][lap] / pair[0][lap])
        small, large = pairs[len(pairs) // 2]
        self.report(name, large[lap], small[lap], bound, peak)

    def report_beside(self, name, measure, lap, bound, peak=None, peak_bound=None):
        """A lap against the shell tried beside it: the bound holds for the ratio of the best tries, and the ratio of
        the medians is shown with it."""
        program, shell = [laps[lap] for laps in measure.tried], measure.references[lap]
        self.report(name, min(program), min(shell), bound, peak, peak_bound,
                    statistics.median(program) / statistics.median(shell))

    def report(self, name, seconds, reference, bound, peak=None, peak_bound=None, median_ratio=None):
        ratio = seconds / reference
        within = ratio <= bound and (peak_bound is None or peak <= peak_bound)
        self.within_bounds &= within
        print(f"| {name}{'' if within else ' **(out of bounds)**'} | {seconds:.2f} | {reference:.2f} | {ratio:.2f} "
              f"| {'' if median_ratio is None else f'{median_ratio:.2f}'} | {bound} "
              f"| {'' if peak is None else round(peak)} | {peak_bound or ''} |", flush=True)


class Measure:
    """The laps of each program try and, for some laps, the shell's seconds of the try beside it."""

    def __init__(self):
        self.tried = []
        self.references = {}

    def best(self):
        return {lap: min(each[lap] for each in self.tried) for lap in self.tried[0]}
