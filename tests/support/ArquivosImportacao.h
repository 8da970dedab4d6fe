#pragma once

#include "platform/Banco.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/Banco.h"
#include "shell/Estado.h"

// Writes the lines of an import file, each ended by CR LF, after the bytes of
// `inicio` (a byte-order mark, say). The tests' texts are UTF-8; the file holds
// them as the accounting systems write them, one byte a character.
inline QString EscreveArquivo(const QString& caminho, const QList<QByteArray>& linhas,
                              const QByteArray& inicio = {})
{
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
    f.write(inicio);
    for (const QByteArray& l : linhas)
        f.write(QString::fromUtf8(l).toLatin1() + "\r\n");
    return caminho;
}

// The lines of a run's log, each from just after the mark `depois` (the time
// stamp varies); no lines when the log was never written.
inline QStringList LinhasDoLog(const QString& caminho, const QString& depois = QStringLiteral("]"))
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList linhas;
    // Every line ends with CR LF.
    for (const QString& l :
         QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        linhas << l.mid(l.indexOf(depois) + depois.size());
    return linhas;
}

// Every byte of a file (the body database, to prove a rollback left it as it was).
inline QByteArray BytesDoArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Removes the logs of earlier runs from a folder ("DF*.LOG", say).
inline void ApagaLogs(const QString& pasta, const QString& padrao)
{
    QDir d(pasta);
    for (const QString& n : d.entryList({padrao}))
        d.remove(n);
}

// A named control of a window; the test cannot go on without it.
template <typename T> T* Filho(QWidget& janela, const char* nome)
{
    T* c = janela.findChild<T*>(QLatin1String(nome));
    if (!c) qFatal("control %s missing", nome);
    return c;
}

// Each row of the query as its columns joined by "|".
inline QStringList LinhasDaConsulta(const Banco& banco, const QString& sql)
{
    QStringList r;
    for (Consulta c = banco.consulta(sql); !c.eof(); c.proximo()) {
        QStringList colunas;
        for (int i = 0; i < c.colunas(); ++i)
            colunas << c.texto(i);
        r << colunas.join(u'|');
    }
    return r;
}

// The same on the body database.
inline QStringList LinhasDaConsulta(const QString& sql)
{
    return LinhasDaConsulta(Estado().BancoOrgao, sql);
}
