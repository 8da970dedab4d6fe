// Annexes 17 to 19 of the generic import: guarantees, credit operations and
// cash availability, each line written into the open period's row of its key.
#include "Importacoes.h"

#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"
#include "shell/TabelaAnexos.h"

ImportadorAnexo ImportadorGenerico17(const Sessao&)
{
    ImportadorAnexo i = PorLinha(17, Descricao17::Tabela(), 3, 2, Descricao17::Tabela().nomes());
    // The form the body's menu type opens.
    i.janelaAposSucesso = [](const Sessao& s) {
        const TabelaAnexos::Item* item =
            TabelaAnexos::ItensDoAnexo(17, TabelaAnexos::Menu::Entrada).value(0);
        QVariant tipo;
        try {
            tipo = TipoMenuOrgao(s);
        } catch (const std::exception&) {
            // Unread, the menu type is the full one's.
        }
        return item ? TabelaAnexos::JanelaDoItem(*item, RetornaEsfera(s), tipo)
                    : QStringLiteral("frmAnexo17");
    };
    return i;
}

ImportadorAnexo ImportadorGenerico18(const Sessao&)
{
    static const TabelaAnexo& t = Descricao18::Tabela();
    ImportadorAnexo i = BaseGenerica(18, {t.nome});
    i.layout = [](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2),
                      Bruto(Descricao18::ColunaTipo(), 11, 1)} +
               Valores(12, t.nomes());
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        // The type is written as the line has it, a blank too.
        const QString tipo = c.value(Descricao18::ColunaTipo());
        const QVariant campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        // A row of the line whose type differs only in blanks (the window's
        // empty text, an older null) is the same row: it takes the line's type,
        // so that the line finds it and no second row of the line is added.
        const Banco& banco = contexto.sessao->banco;
        const QString coluna = Identificador(Descricao18::ColunaTipo());
        const QString linhas =
            QStringLiteral("FROM %1 WHERE %2 = ? AND %3 = ? AND TRIM(COALESCE(%4, '')) = ?")
                .arg(Identificador(t.nome), Identificador(t.periodo), Identificador(t.campo()),
                     coluna);
        const QVariantList chave{contexto.sessao->chavePeriodo(), campo, tipo.trimmed()};
        const QString mesmo = QStringLiteral(" AND %1 IS ? LIMIT 1").arg(coluna);
        if (banco.escalar(QStringLiteral("SELECT 1 ") + linhas + mesmo, chave + QVariantList{tipo})
                .isNull()) {
            const QVariant outra = banco.escalar(QStringLiteral("SELECT rowid ") + linhas +
                                                     QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                                 chave);
            if (!outra.isNull())
                AtualizaLinha(t.nome, outra.toLongLong(), {{Descricao18::ColunaTipo(), tipo}});
        }
        static const TabelaMovimento movimento = TabelaMovimento::De(t, 0, 0);
        LinhaImportada l;
        l.campo = campo;
        l.outrasChaves = {{Descricao18::ColunaTipo(), tipo}};
        l.valores = ValoresDaLinha(c, movimento, t.nomes());
        GravaLinhaImportada(*contexto.execucao, movimento, l);
    };
    i.janelaAposSucesso = [](const Sessao&) { return QStringLiteral("frmAnexo18"); };
    return i;
}

ImportadorAnexo ImportadorGenerico19(const Sessao&)
{
    static const TabelaAnexo& t = Descricao19::Tabela();
    static const QString tipo = t.coluna(Descricao19::ColunaTipo);
    static const QString descricao = t.coluna(Descricao19::ColunaDescricao);
    static const QString totalizador = t.coluna(Descricao19::ColunaTotalizador);
    static const QStringList valores = t.nomes(Descricao19::PrimeiroValor, Descricao19::Valores);
    ImportadorAnexo i = BaseGenerica(19, {t.nome});
    i.layout = [](QChar) {
        Layout l{CampoLayout{t.campo(), 2, 5}, CampoLayout{tipo, 13, 1},
                 CampoLayout{descricao, 14, 255}};
        for (CampoLayout v : Valores(269, valores)) {
            v.apara = true;
            l << v;
        }
        return l << CampoLayout{totalizador, 381, 1};
    };
    i.critica = Aceita;
    i.grava = [](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        static const TabelaMovimento linhas = TabelaMovimento::De(t, 0, 0);
        const QString secao = c.value(tipo);
        bool numero = false;
        const qint64 n = secao.toLongLong(&numero);
        LinhaImportada l;
        l.valores = ValoresDaLinha(c, linhas, valores);
        // The section, its caption and the total flag, as the line has them.
        l.outras = {{tipo, secao.isEmpty() ? QVariant()
                           : numero        ? QVariant(n)
                                           : QVariant(secao)},
                    {descricao, c.value(descricao)},
                    {totalizador, ValorRegra(c.value(totalizador)) != Moeda() ? 1 : 0}};
        l.campo = NumeroRegra(c.value(t.campo()));
        GravaLinhaImportada(*contexto.execucao, linhas, l);
    };
    i.janelaAposSucesso = [](const Sessao&) { return QStringLiteral("frmAnexo19"); };
    return i;
}
