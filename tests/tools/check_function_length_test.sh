#!/usr/bin/env bash
# The function-length check on small planted trees: each case writes one source and expects the
# check to pass, or to fail naming the function's file and first line.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# n statement lines.
body() { for ((i = 0; i < $1; i++)); do printf '    x += %d;\n' "$i"; done; }

# case: file | the function's lines, signature to closing brace | how it is written | expected
cases=(
  "src/match/Rules.cpp|120|free|pass"
  "src/match/Rules.cpp|121|free|fail"
  "src/match/Rules.cpp|121|member|fail"
  "src/ui/Hud.h|121|inline|fail"
  "app/main.cpp|121|free|fail"
  "src/match/Rules.cpp|121|lambda|fail"
  "src/match/Rules.cpp|121|split|pass"
  "tests/match/RulesTest.cpp|400|free|pass"
)

write() {  # file, lines, style
  local file=$1 n=$(($2 - 3)) style=$3
  mkdir -p "$(dirname "$work/tree/$file")"
  {
    printf '// planted\nnamespace game {\n'
    case $style in
      free) printf 'int Long(int x) {\n'; body "$n"; printf '    return x;\n}\n' ;;
      member) printf 'struct Rules { int Long(int x); };\nint Rules::Long(int x) {\n'; body "$n"; printf '    return x;\n}\n' ;;
      inline) printf 'struct Hud {\n    int Long(int x) {\n'; body "$n"; printf '        return x;\n    }\n};\n' ;;
      # A lambda's lines count to the function holding it.
      lambda) printf 'int Long(int x) {\n    auto f = [&] {\n'; body "$((n - 3))"; printf '    };\n    f();\n    return x;\n}\n' ;;
      # Two functions under the limit, their lines together over it.
      split) printf 'int A(int x) {\n'; body 60; printf '    return x;\n}\nint B(int x) {\n'; body "$((n - 60))"; printf '    return x;\n}\n' ;;
    esac
    printf '}  // namespace game\n'
  } > "$work/tree/$file"
}

for c in "${cases[@]}"; do
  IFS='|' read -r file n style want <<< "$c"
  rm -rf "$work/tree" && mkdir -p "$work/tree/src" "$work/tree/app"
  write "$file" "$n" "$style"
  out=$(bash "$check" "$work/tree" 2>&1); rc=$?
  # The planted function begins on line 3 (member and inline: line 4).
  line=3; [ "$style" = member ] || [ "$style" = inline ] && line=4
  if [ "$want" = pass ] && [ $rc -ne 0 ]; then
    echo "FAIL $file $style of $n lines should pass: $out"; failures=$((failures + 1))
  elif [ "$want" = fail ]; then
    if [ $rc -ne 1 ]; then
      echo "FAIL $file $style of $n lines should fail (rc $rc): $out"; failures=$((failures + 1))
    elif ! grep -qF "$file:$line: Long is 121 lines" <<< "$out"; then
      echo "FAIL $file $style not reported at $file:$line as 121 lines: $out"; failures=$((failures + 1))
    fi
  fi
done

[ $failures -eq 0 ] && echo "check_function_length: all cases as expected"
exit $((failures > 0))
