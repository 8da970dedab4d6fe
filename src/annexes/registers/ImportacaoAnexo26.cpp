#include "Importacoes.h"

#include "annexes/registers/Anexo26.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
#include "store/Pesquisas.h"

namespace {

const QString Banco_ = QStringLiteral("CodFebraban");
const QString Titular = QStringLiteral("numeroDocumentoIdentificador");
// The file's account fields bear the account columns' names.
const QString& Agencia = Descricao26::Conta().coluna(1);
const QString& Numero = Descricao26::Conta().coluna(2);
const QString& Descricao = Descricao26::Conta().coluna(3);

Anexo26::LinhaConta contaDa(const Banco& banco, const CamposLinha& c)
{
    Anexo26::LinhaConta l;
    l.banco = c.value(Banco_);
    l.agencia = c.value(Agencia);
    l.conta = c.value(Numero);
    l.descricao = c.value(Descricao);
    l.idPessoa = PesquisasBanco::BuscaIdPessoa(banco, c.value(Titular)).toLongLong();
    return l;
}

} // namespace

// The body's bank accounts: one line an account and holder. An account named by
// several lines is one account, holding the last of their holders.
ImportadorAnexo ImportadorGenerico26(const Sessao& sessao)
{
    ImportadorAnexo i = BaseGenerica(26, {});
    for (const TabelaAnexo* t : {&Descricao26::Conta(), &Descricao26::Responsavel()})
        i.apagadas.append({t->nome, t->periodo});
    i.movimento = i.apagadas.value(0);
    // Accounts that Annex 14 payments name are not replaced: the payments would lose them.
    i.apagadasAgora = [tabelas = i.apagadas, sessao] {
        const QString recusa = Anexo26::RecusaSubstituicao(sessao.banco, sessao.periodo);
        if (!recusa.isEmpty()) throw ImportacaoInterrompida(recusa);
        return tabelas;
    };
    i.layout = [](QChar) {
        return Layout{{Banco_, 3, 3},
                      {Agencia, 6, 6},
                      {Numero, 12, 13},
                      {Descricao, 25, 50},
                      {Titular, 78, 14}};
    };
    i.critica = [sessao](const CamposLinha& c, QChar, int numeroLinha, LogImportacao& log) {
        const QString rotulo = QStringLiteral("Cadastro de Contas Correntes - Num. Linha : ") +
                               QString::number(numeroLinha);
        int falha = 0;
        const struct
        {
            const QString& campo;
            int codigo;
        } brancos[] = {
            {Banco_, 932}, {Agencia, 933}, {Numero, 934}, {Descricao, 935}, {Titular, 936}};
        for (const auto& b : brancos)
            if (EmBranco(c, b.campo)) {
                log.grava(rotulo, TextoMensagem(sessao.banco, b.codigo));
                falha = b.codigo;
            }
        const Anexo26::LinhaConta l = contaDa(sessao.banco, c);
        if (!EmBranco(c, Titular) && l.idPessoa == 0) {
            log.grava(rotulo, QStringLiteral(" 971 - Titular: ") + c.value(Titular) +
                                  QStringLiteral(" - ") + RetornaMensagem(sessao.banco, 971));
            falha = 971;
        }
        if (l.idPessoa > 0 && Anexo26::VerificaChave(sessao.banco, sessao.periodo, l)) {
            log.grava(rotulo, QStringLiteral("Responsável já cadastrado para essa conta."));
            falha = -1;
        }
        return falha;
    };
    i.grava = [sessao](const CamposLinha& c, QChar, ContextoLinha& contexto) {
        const Banco& b = sessao.banco;
        Anexo26::LinhaConta l = contaDa(b, c);
        if (Anexo26::IdBancoDoTexto(b, l.banco) == 0)
            throw ImportacaoInterrompida(QStringLiteral(" Código de Banco('") + l.banco +
                                             QStringLiteral("') não existente!"),
                                         false, true);
        if (Anexo26::GravaImportada(b, sessao.periodo, l)) ++contexto.atualizacoes;
    };
    i.mensagemLinhasRecusadas = QStringLiteral("Ocorreu um problema na importação.");
    // The lines counted with the trailer, which the new accounts leave out.
    i.mensagemConclusao = [](const ResultadoImportacao& r, int linhas) {
        if (r.atualizacoes <= 0) return MensagemSucesso;
        return QStringLiteral(
                   "O seu arquivo de importação contém %1 linhas, contudo houveram %2 atualizações "
                   "devido ao conjunto  Banco/Agência/CC estarem repetidos.\rA importação final "
                   "deste "
                   "arquivo inseriu %3 novas Contas Correntes distintas.")
            .arg(linhas)
            .arg(r.atualizacoes)
            .arg(linhas - r.atualizacoes - 1);
    };
    return i;
}
