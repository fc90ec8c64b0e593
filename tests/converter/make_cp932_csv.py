"""Writes a CSV file as another program would: Python's csv module, code page 932, CR LF.

Usage: make_cp932_csv.py OUTPUT
"""
import csv
import sys

HEADER = ["郵便番号", "住所１", "住所２", "会社名など", "氏名１", "氏名２", "電話１", "電話２",
          "メール", "ＵＲＬ"] + ["データ" + d for d in "１２３４５６７８９"] + ["データ１０", "記号", "メモ"]


def row(name, **cells):
    values = [""] * 22
    for index, value in cells.items():
        values[int(index[1:])] = value
    values[4] = name
    return values


with open(sys.argv[1], "w", encoding="cp932", newline="") as out:
    writer = csv.writer(out, lineterminator="\r\n")
    writer.writerow(HEADER)
    # Quoted cells: a comma, double quotes and a line break inside a cell.
    writer.writerow(row("佐藤花子", c0="100-0001", c1="東京都千代田区1-1, 2F",
                        c3='"Sunny" 株式会社', c6="03-1111-2222", c20="サ",
                        c21="一行目\n二行目"))
    writer.writerow([])
    # 30 columns: the cells after the memo column belong to the memo.
    writer.writerow(row("高橋", c21="メモ") + ["列%d" % column for column in range(22, 30)])
    # A row without name 1.
    writer.writerow(row("", c1="名無し"))
    out.write("\r\n")
