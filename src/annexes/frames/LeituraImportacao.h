#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>

// Reading an import file: its bytes, its lines and their record types.
// The fixed-width import files that the bodies' accounting systems export:
// a header line, detail lines whose first character is their record type, and
// a trailer, the first line beginning with "9", after which only blank lines
// may follow. Files are Windows-1252 text; columns are counted from 1 over the
// bytes of the line.

// The file's bytes; a file that cannot be opened throws (Erro).
QByteArray LeArquivoImportacao(const QString& caminho);
// Lines of the file without their line ends.
QList<QByteArrayView> LinhasDoArquivo(const QByteArray& conteudo);
// The record type: the line's first character, a blank for an empty line.
QChar TipoDaLinha(QByteArrayView linha);
// The number of the first line after the trailer at index `fim` that holds
// anything (blanks and the end-of-file mark some editors add hold nothing);
// 0 when there is none.
int LinhaAposFinal(const QList<QByteArrayView>& linhas, qsizetype fim);

QString DecodificaWindows1252(QByteArrayView bytes);
// The columns inicio..inicio+tamanho-1 of the line, decoded; a short line is
// filled with blanks to the field's width.
QString CortaColunas(QByteArrayView linha, int inicio, int tamanho);
// Why a line's bytes cannot become text: a NUL (SQLite's text functions stop
// at it) or one of the five bytes Windows-1252 leaves undefined; empty when
// every byte is a character.
QString MotivoBytesRecusados(QByteArrayView linha);
