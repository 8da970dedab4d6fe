/*
 * Gathers what the annex folders register into one registry, built and sorted at the first request
 * and constant from then on. The other functions read from it. The period lookup and the person
 * columns each keep a derived copy, also made once, so a description has to be registered through
 * RegistraDescricoesDosAnexos to be seen by them.
 */
#include "Descricoes.h"

#include <QHash>

#include <algorithm>

// Written by the build: calls every annex folder's RegistraDescricoes_<folder>.
void RegistraDescricoesDosAnexos(RegistroDescricoes& r);

const RegistroDescricoes& DescricoesRegistradas()
{
    static const RegistroDescricoes registro = [] {
        RegistroDescricoes r;
        RegistraDescricoesDosAnexos(r);
        // The sort must be stable to keep the registered order within one number: 14a, 2, 14b
        // becomes 2, 14a, 14b.
        std::stable_sort(r.pessoas.begin(), r.pessoas.end(),
                         [](const RegistroDescricoes::Pessoa& a,
                            const RegistroDescricoes::Pessoa& b) { return a.ordem < b.ordem; });
        std::stable_sort(
            r.relatorios.begin(), r.relatorios.end(),
            [](const RelatorioAnexo& a, const RelatorioAnexo& b) { return a.anexo < b.anexo; });
        return r;
    }();
    return registro;
}

QList<const TabelaAnexo*> TabelasDescritas()
{
    return DescricoesRegistradas().tabelas;
}

QString PeriodoDaTabela(const QString& tabela)
{
    // By the name as described and in small letters: the imports ask at every line,
    // mostly by the described name, which is then found without a copy.
    static const QHash<QString, QString> periodos = [] {
        QHash<QString, QString> r;
        for (const TabelaAnexo* t : TabelasDescritas()) {
            r.insert(t->nome, t->periodo);
            // A name described in small letters gives the same key twice, and the second insert
            // just writes the same period again.
            r.insert(t->nome.toLower(), t->periodo);
        }
        return r;
    }();
    if (const auto i = periodos.constFind(tabela); i != periodos.cend()) return *i;
    return periodos.value(tabela.toLower());
}

QList<const CatalogoAnexo*> CatalogosDescritos()
{
    return DescricoesRegistradas().catalogos;
}

const QList<ColunaPessoaAnexo>& ColunasPessoa()
{
    static const QList<ColunaPessoaAnexo> c = [] {
        QList<ColunaPessoaAnexo> r;
        for (const RegistroDescricoes::Pessoa& p : DescricoesRegistradas().pessoas)
            r.append(p.coluna);
        return r;
    }();
    return c;
}

const TabelaAnexo* TabelaDoAnexo(int anexo)
{
    return DescricoesRegistradas().tabelaDoAnexo.value(anexo, nullptr);
}

const QList<RelatorioAnexo>& RelatoriosAnexos()
{
    return DescricoesRegistradas().relatorios;
}
