#pragma once

// What the import benchmarks share: the header line of a fixed-width file, and
// the comparison of one import of the file against the reference's inserts of
// the same rows, each run on the tables emptied first.

#include "Medida.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "platform/Banco.h"
#include "shell/Sessao.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <stdexcept>

namespace MedidaImportacao {

// The header line: its first characters as given, the body's code at column 37.
inline QByteArray Cabecalho(const char* inicio)
{
    return QByteArray(inicio).leftJustified(36, ' ').append("P001").leftJustified(160, ' ') +
           "\r\n";
}

// Prints the benchmark's line; an import that refuses a line, or writes other
// than `gravadas` rows, stops the benchmark.
inline void Compara(const char* nome, const Sessao& sessao, const ImportadorAnexo& importador,
                    const QString& arquivo, const QList<const char*>& tabelas, int gravadas,
                    const std::function<void()>& referencia)
{
    const auto limpa = [&] {
        for (const char* t : tabelas)
            sessao.banco.executa(QStringLiteral("DELETE FROM ") + QLatin1String(t));
    };
    const auto nossa = [&] {
        limpa();
        return Medida::cronometra([&] {
            const ResultadoImportacao r = Importa(sessao, importador, arquivo, false);
            if (r.situacao != ResultadoImportacao::Situacao::Concluida || r.houveErro ||
                r.gravadas != gravadas)
                throw std::runtime_error(qPrintable(QStringLiteral("the import refused lines: ") +
                                                    r.mensagem + QStringLiteral(" ") +
                                                    r.arquivoLog));
        });
    };
    Medida::compara(nome, nossa, [&] {
        limpa();
        return Medida::cronometra(referencia);
    });
}

} // namespace MedidaImportacao
