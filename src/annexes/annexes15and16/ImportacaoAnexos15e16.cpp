// Annexes 15 and 16 of the generic import: personnel spending with the public
// consortia, and consolidated net debt.
#include "Importacoes.h"

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/annexes15and16/descricao/DescricaoAnexos15e16.h"
#include "platform/Banco.h"
#include "shell/DadosOrgao.h"

namespace {

namespace D = Descricao15;

// The layouts, the check and the storing all look the field up by this name, so they share one
// constant.
const QString Documento = QStringLiteral("Documento");

// The catalogue id of line `campo` of a variant; null when it has none.
QVariant IdLinha(const Banco& banco, const QString& campo, int variante)
{
    // Text that is not a number returns null without a query, and Critica15 then refuses the line
    // as unknown. Should several catalogue rows share the line and variant, the lowest id wins.
    if (!TextoNumerico(campo)) return {};
    return banco.escalar(D::Sql(QStringLiteral("SELECT {idCatalogo} FROM {catalogo} WHERE "
                                               "{ordenador} = ? AND {variante} = ? ORDER BY "
                                               "{idCatalogo} LIMIT 1")),
                         {NumeroRegra(campo), variante});
}

// The person of a member's document, compared with all its fourteen characters.
QVariant PessoaDoDocumento(const Banco& banco, const QString& documento)
{
    // The text goes to the query untrimmed; callers test for a blank document first. With
    // duplicates the lowest id is taken, so check and storing find the same person.
    return banco.escalar(
        QStringLiteral("SELECT idPessoa FROM Pessoa WHERE numeroDocumentoIdentificador = ? ORDER "
                       "BY idPessoa LIMIT 1"),
        {documento});
}

// The check and the storing both choose the variant here, so the catalogue id that was validated
// is the one written. Record type 2 always belongs to the consortium member's variant; the others
// follow the menu.
int VarianteDaLinha(const Sessao& s, QChar tipo)
{
    return tipo == u'2' ? int(Anexo15::VarianteConsorciado)
                        : Anexo15::VarianteDoMenu(RetornaTipoMenu(s));
}

// A line the annex cannot take is refused with its reason in the log; the
// others of the file are stored.
int Critica15(const Sessao& s, const CamposLinha& c, QChar tipo, int numero, LogImportacao& log)
{
    const QString campo = c.value(QStringLiteral("Campo"));
    const QString documento = c.value(Documento);
    // The texts differ by record type, word for word as the users know them.
    const QString curto = QStringLiteral("Não possível carrega o Anexo 15, pois ");
    const QString longo = QStringLiteral("Não é possível carregar o Anexo 15, pois ");
    const QString& naoPossivel = tipo == u'1' ? curto : longo;
    const QString& naoPossivelDocumento = tipo == u'2' ? curto : longo;
    QString falha;
    // The first failure decides the message. Types 1 and 2 need a known line; type 2 also needs a
    // document. Type 3 may leave the document blank, but one that is given must belong to a
    // registered person.
    if ((tipo == u'1' || tipo == u'2') &&
        IdLinha(s.banco, campo, VarianteDaLinha(s, tipo)).isNull())
        falha = naoPossivel + QStringLiteral("codigo do campo ") + campo +
                QStringLiteral(" não existe.");
    else if (tipo == u'2' && documento.trimmed().isEmpty())
        falha = QStringLiteral(
            "Não é possível carregar o Anexo 15, pois o Número do Documento do Participante não "
            "foi informado.");
    else if ((tipo == u'2' || tipo == u'3') && !documento.trimmed().isEmpty() &&
             PessoaDoDocumento(s.banco, documento).isNull())
        falha = naoPossivelDocumento + QStringLiteral("o documento ") + documento +
                QStringLiteral(" não está cadastrado em Pessoa.");
    // Zero accepts the line; a refused one is logged with its number and returns 1.
    if (falha.isEmpty()) return 0;
    log.grava(QStringLiteral("Despesa com Pessoal (Anexo 15) - Num. Linha : %1").arg(numero),
              falha);
    return 1;
}

} // namespace

// Layout, check and storing are tied together by the record type and by the field names: a column
// added to one layout has to be added to the matching ValoresRegra call as well. Both tables are
// named to BaseGenerica because types 1 and 2 fill the movement and type 3 the member entities.
ImportadorAnexo ImportadorGenerico15(const Sessao&)
{
    ImportadorAnexo i = BaseGenerica(15, {D::Movimento().nome, D::Entes().nome});
    // Only rows already stored ask the replace question; the header flag does not.
    i.colunaSubstituir = 0;
    i.layout = [](QChar tipo) {
        const TabelaAnexo& m = D::Movimento();
        const TabelaAnexo& e = D::Entes();
        const Layout campo{Bruto(QStringLiteral("Campo"), 3, 2)};
        switch (tipo.unicode()) {
        case u'1':
            return campo + Valores(12, m.nomes({D::Liquidadas, D::Inscritas}));
        case u'2':
            // The names follow the order of the file, with the transferred amount first, not the
            // order of the table. Three amounts fill columns 5 to 46, fourteen characters each, so
            // the document starts at 47; another amount would move it.
            return campo + Valores(5, m.nomes({D::Transferidos, D::Liquidadas, D::Inscritas})) +
                   Layout{Bruto(Documento, 47, 14)};
        case u'3':
            // A member's line has no line number: its amounts start at column 3.
            return Valores(3, e.nomes(1, 2)) + Layout{Bruto(Documento, 31, 14)};
        // For any other record type only the line number is read; the check finds no fault and the
        // storing below writes nothing.
        default:
            return campo;
        }
    };
    i.criticaNaSessao = Critica15;
    i.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha& contexto) {
        ChavesDaExecucao& execucao = *contexto.execucao;
        const Banco& banco = contexto.sessao->banco;
        const TabelaAnexo& m = D::Movimento();
        const TabelaAnexo& e = D::Entes();
        const QString campo = c.value(QStringLiteral("Campo"));
        if (tipo == u'1') {
            // The person is not set, which makes this the body's own row, the kind the submission
            // check reads.
            InsereDoPeriodo(execucao, m.nome,
                            Colunas{{m.campo(), IdLinha(banco, campo,
                                                        VarianteDaLinha(*contexto.sessao, tipo))}} +
                                ValoresRegra(c, m.nomes({D::Liquidadas, D::Inscritas})));
        } else if (tipo == u'2') {
            // The second key carries the person, so these rows stay apart from the body's own
            // ones. The check has already refused a blank or unknown document.
            InsereDoPeriodo(
                execucao, m.nome,
                Colunas{{m.campo(), IdLinha(banco, campo, VarianteDaLinha(*contexto.sessao, tipo))},
                        {m.chaves.at(1), PessoaDoDocumento(banco, c.value(Documento))}} +
                    ValoresRegra(c, m.nomes({D::Transferidos, D::Liquidadas, D::Inscritas})));
        } else if (tipo == u'3') {
            const QString documento = c.value(Documento);
            // A blank document is stored with a null person instead of being searched for.
            const QVariant pessoa =
                documento.trimmed().isEmpty() ? QVariant() : PessoaDoDocumento(banco, documento);
            InsereDoPeriodo(execucao, e.nome,
                            Colunas{{e.coluna(0), pessoa}} + ValoresRegra(c, e.nomes(1, 2)));
        }
    };
    i.janelaAposSucesso = [](const Sessao&) { return QStringLiteral("frmAnexo15"); };
    return i;
}

ImportadorAnexo ImportadorGenerico16(const Sessao&)
{
    // The lambdas below keep copies of this list, as they run after the function has returned.
    // Layout and storing use the same names, so each amount read is found again when it is
    // written.
    const QStringList saldos = Anexo16::Tabela().colunas;
    const TabelaAnexo& t = Descricao16::Tabela();
    ImportadorAnexo i = BaseGenerica(16, {t.nome});
    // The record type is ignored: all lines share one layout, with the balances from column 12 in
    // the table's column order.
    i.layout = [saldos](QChar) {
        return Layout{Bruto(QStringLiteral("Campo"), 3, 2)} + Valores(12, saldos);
    };
    i.critica = Aceita;
    i.grava = [saldos](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        // The statement's own rows, as its window saves them.
        LinhaImportada l;
        l.valores = ValoresDaLinha(c, Anexo16::Tabela(), saldos);
        l.campo = NumeroRegra(c.value(QStringLiteral("Campo")));
        GravaLinhaImportada(*contexto.execucao, Anexo16::Tabela(), l);
    };
    // The window opened after success follows the menu type, and both names must be registered as
    // windows.
    i.janelaAposSucesso = [](const Sessao& s) {
        return Anexo16::FormaGeral(RetornaTipoMenu(s)) ? QStringLiteral("frmAnexo16")
                                                       : QStringLiteral("frmAnexo16mn");
    };
    return i;
}
