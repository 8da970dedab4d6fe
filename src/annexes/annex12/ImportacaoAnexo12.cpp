// Annex 12 of the generic import: health spending with its three control tables.
#include "Importacoes.h"

#include "annexes/annex12/Anexo12.h"
#include "annexes/annex12/descricao/DescricaoAnexo12.h"

#include "platform/Percentual.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "store/Pesquisas.h"

namespace {

// Record types 1 to 4: the movement, then the control tables of sections 6, 7 and 8.
const TabelaAnexo& Tabela12(int tipo)
{
    return tipo == 0 ? Descricao12::Movimento() : Descricao12::Controle(5 + tipo);
}
// The movement's columns in the file's order.
const QStringList Linhas12 = Descricao12::Movimento().nomes({0, 1, 2, 6, 3, 4, 5});
const QStringList Tabelas12 = {Tabela12(0).nome, Tabela12(1).nome, Tabela12(2).nome,
                               Tabela12(3).nome};

} // namespace

ImportadorAnexo ImportadorGenerico12(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(12, Tabelas12);
    i.tiposPrimeira = QStringLiteral("1234");
    i.layout = [](QChar tipo) {
        const Layout campo{Bruto(QStringLiteral("Campo"), 3, 3)};
        switch (tipo.unicode()) {
        case u'1':
            return campo + Valores(12, Linhas12);
        case u'2':
        case u'3':
        case u'4':
            return campo + Valores(12, Tabela12(tipo.unicode() - u'1').nomes());
        default:
            return campo;
        }
    };
    i.critica = Aceita;
    // The percentages are kept as the number of percent (25.0), as the window keeps them.
    static const QList<TabelaMovimento> tabelas = [] {
        QList<TabelaMovimento> r;
        for (int n = 0; n < 4; ++n)
            r.append(TabelaMovimento::De(Tabela12(n), 0, 0));
        return r;
    }();
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        const int n = QStringLiteral("1234").indexOf(tipo);
        if (n < 0) return; // another record type is passed over
        const QString campo = c.value(QStringLiteral("Campo"));
        const TabelaMovimento& t = tabelas.at(n);
        LinhaImportada l;
        if (n > 0) // the control tables carry the label of their line
            l.outras.append(
                {Descricao12::ColunaDescricaoControle(),
                 Anexo12::RotuloControle(campo, qint16(n + 1), contexto.sessao->municipal())});
        l.valores = ValoresDaLinha(c, t, n == 0 ? Linhas12 : t.colunas);
        l.campo = NumeroRegra(campo);
        GravaLinhaImportada(*contexto.execucao, t, l);
    };
    i.janelaAposSucesso = [](const Sessao&) { return QStringLiteral("frmAnexo12"); };
    return i;
}
