"""The texts the generator writes into C++ literals, as the built code holds them: a small
catalogue with texts that need escaping (bytes beyond ASCII, quotes, backslashes, a tab) is
generated, its header compiled and linked with the stand-in platform, and the program prints the
bytes of the typed row description's foreign-key map. They must be the catalogue's own UTF-8
bytes, one for one: the map keeps the names exactly as the declaration writes them."""
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

ROOT = os.environ.get("ZELDB_ROOT") or os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from test_gen_tables import TABLES, Catalogue  # noqa: E402

# (referenced table as written, local column, referenced column): one declaration each.
DECLARATIONS = [
    ("Tabl\u00e9_\u00fc", "id", "id\u00e9a"),  # two-byte UTF-8, a hex digit after it
    ("\u8868", "name", "\U0001f511"),  # three and four bytes
    ('quo"te\\back\tslash', "modified", "x\\y\"z"),  # escaped in the literal
    ("ctl\u00017", "title", "\u007f0"),  # control bytes, a digit after each
    ("tri??=graph", "id", "id??!??(??"),  # no trigraph in the literal, the question marks kept
]

PROGRAM = textwrap.dedent("""\
    #include <cstdio>
    #include <string>

    #include "Db/Tbl/Alpha"

    static void print(const std::string& text) {
      for (unsigned char c : text) std::printf("%02x", c);
      std::printf("\\n");
    }

    int main() {
      Alpha_t2 row;
      for (const auto& entry : row.getForeignKeyMap()) {
        print(entry.first);
        for (const auto& pair : entry.second) {
          print(pair.first);
          print(pair.second);
        }
      }
      return 0;
    }
    """)


def toml_string(text):
    """A TOML basic string holding `text`."""
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    return '"' + "".join(f"\\u{ord(ch):04x}" if ord(ch) < 0x20 or ord(ch) == 0x7f else ch for ch in escaped) + '"'


def compiler():
    return os.environ.get("CXX") or shutil.which("c++") or "g++"


class EmittedTexts(unittest.TestCase):
    def test_texts_reach_the_built_code_byte_for_byte(self):
        cat = Catalogue()
        self.addCleanup(cat.close)
        keys = "".join(f"  {{ references = {toml_string(r)}, pairs = [[{toml_string(local)}, "
                       f"{toml_string(referenced)}]] }},\n" for r, local, referenced in DECLARATIONS)
        old = '  { references = "APP_Client", pairs = [["id", "id"]] },\n'
        self.assertIn(old, TABLES)
        cat.write("schema/02-test.toml", TABLES.replace(old, keys))
        code, err = cat.run()
        self.assertEqual(code, 0, err)

        build = tempfile.mkdtemp(prefix="gen_tables_emitted_")
        self.addCleanup(shutil.rmtree, build)
        main = os.path.join(build, "main.cpp")
        with open(main, "w") as f:
            f.write(PROGRAM)
        sources = [main, os.path.join(cat.root, "platform/tbl/Tables1.cpp")]
        sources += sorted(os.path.join(ROOT, "platform/src", n) for n in os.listdir(os.path.join(ROOT, "platform/src"))
                          if n.endswith(".cpp"))
        # The catalogue's own headers first, then the framework's and the platform's.
        includes = [os.path.join(cat.root, "source/include"), os.path.join(ROOT, "source/include"),
                    os.path.join(ROOT, "platform/include")]
        flags = ["-std=c++17", "-pthread", "-O0", "-Wall", "-Wextra", "-Werror", *(f"-I{d}" for d in includes)]

        def compiled(source):
            obj = os.path.join(build, os.path.basename(source) + f".{len(source)}.o")
            return obj, subprocess.run([compiler(), *flags, "-c", source, "-o", obj], capture_output=True, text=True)

        with concurrent.futures.ThreadPoolExecutor(max(2, os.cpu_count() or 2)) as pool:
            objects = list(pool.map(compiled, sources))
        for obj, result in objects:
            self.assertEqual(result.returncode, 0, result.stderr)
        program = os.path.join(build, "emitted")
        subprocess.run([compiler(), "-pthread", *(obj for obj, _ in objects), "-o", program], check=True)
        result = subprocess.run([program], capture_output=True, text=True, check=True)

        expected = []
        for references, local, referenced in sorted(DECLARATIONS, key=lambda d: d[0].encode()):
            expected += [t.encode("utf-8").hex() for t in (references, local, referenced)]
        self.assertEqual(result.stdout.split(), expected)


if __name__ == "__main__":
    unittest.main()
