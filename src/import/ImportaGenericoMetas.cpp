// Annexes 29 to 37 of the generic import: the goal statements on
// fixed lines, one row per line number (columns 3-4) with its amounts from
// column 40 on, in the table's order; Annexes 35 and
// 37's free rows. The whole file is
// stored or nothing of it.
#include "ImportaGenericoComum.h"

#include "annexes/descriptions/DescricoesMetas.h"
#include "platform/Banco.h"
#include "shell/Estado.h"

namespace {

ImportadorAnexo ImportadorMetas(int anexo, const TabelaAnexo& t)
{
    ImportadorAnexo i = BaseGenerica(anexo, {t.nome});
    i.layout = [&t](QChar) { return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(40, t.nomes()); };
    i.critica = Aceita;
    i.grava = [&t](const CamposLinha& c, QChar, ContextoLinha&) {
        // A repeated line overwrites the earlier one.
        GravaPorChave(t.nome, {{t.campo(), NumeroRegra(c.value(QStringLiteral("Campo")))}},
                      ValoresRegra(c, t.nomes()));
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico29()
{
    return ImportadorMetas(29, Descricao29::Tabela());
}

ImportadorAnexo ImportadorGenerico30()
{
    return ImportadorMetas(30, Descricao30::Tabela());
}

ImportadorAnexo ImportadorGenerico31()
{
    return ImportadorMetas(31, Descricao31::Tabela());
}

ImportadorAnexo ImportadorGenerico32()
{
    return ImportadorMetas(32, Descricao32::Tabela());
}

ImportadorAnexo ImportadorGenerico33()
{
    return ImportadorMetas(33, Descricao33::Tabela());
}

// The statement's lines only: the actuarial projection rows have no layout and
// stay as they are, a replacement too.
ImportadorAnexo ImportadorGenerico34()
{
    return ImportadorMetas(34, Descricao34::Tabela());
}

ImportadorAnexo ImportadorGenerico36()
{
    return ImportadorMetas(36, Descricao36::Tabela());
}

namespace {

// A register's field in the file: its column, where it starts and its width.
struct CampoArquivo
{
    int coluna;
    int inicio;
    int tamanho;
};

// Free rows numbered as the windows number them: the largest of the whole table
// plus one. Texts are trimmed, amounts read by the amount rule.
ImportadorAnexo ImportadorRegistro(int anexo, const TabelaAnexo& t, const QList<CampoArquivo>& campos)
{
    ImportadorAnexo i = BaseGenerica(anexo, {t.nome});
    i.layout = [&t, campos](QChar) {
        Layout l;
        for (const CampoArquivo& c : campos)
            l.append(Bruto(t.coluna(c.coluna), c.inicio, c.tamanho));
        return l;
    };
    i.critica = Aceita;
    i.grava = [&t, campos](const CamposLinha& c, QChar, ContextoLinha&) {
        const qint64 id = Estado()
                              .BancoOrgao
                              .escalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
                                           .arg(Identificador(t.campo()), Identificador(t.nome)))
                              .toLongLong();
        Colunas colunas{{t.campo(), id}};
        for (const CampoArquivo& f : campos) {
            const QString nome = t.coluna(f.coluna);
            if (t.colunas.at(f.coluna).tipo == TipoValor::Texto)
                colunas.append({nome, c.value(nome).trimmed()});
            else
                colunas += ValoresRegra(c, {nome});
        }
        InsereDoPeriodo(t.nome, colunas);
    };
    return i;
}

} // namespace

ImportadorAnexo ImportadorGenerico35()
{
    // The sector, the tax, the modality, the forecasts from the last year back, the compensation.
    return ImportadorRegistro(35, Descricao35::Tabela(),
                              {{2, 3, 50}, {0, 53, 50}, {1, 103, 50}, {5, 153, 14}, {4, 167, 14}, {3, 181, 14},
                               {6, 195, 14}});
}

ImportadorAnexo ImportadorGenerico37()
{
    return ImportadorRegistro(37, Descricao37::Tabela(), {{0, 3, 50}, {1, 53, 14}, {2, 67, 50}, {3, 117, 14}});
}
