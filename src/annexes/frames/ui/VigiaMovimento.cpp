/*
 * Keeps a text signature of the stored rows, taken by marca(), and calls the window's reload when
 * a later reading differs. Until marca() has succeeded, both alterado() and confere() find nothing
 * to compare and do nothing. The filter installed on the window runs confere() at each activation.
 */
#include "VigiaMovimento.h"

#include "annexes/frames/Movimento.h"
#include "platform/Mensagens.h"
#include "shell/Sessao.h"

#include <QEvent>
#include <QWidget>

VigiaMovimento::VigiaMovimento(QWidget* janela, const Sessao& sessao, QStringList tabelas,
                               std::function<void()> recarrega)
    : VigiaMovimento(
          janela,
          [s = sessao, tabelas = std::move(tabelas)] {
              QStringList r;
              for (const QString& t : tabelas)
                  r << AssinaturaMovimento(s.banco, t, s.periodo);
              return r.join(QLatin1Char('#'));
          },
          std::move(recarrega))
{
}

VigiaMovimento::VigiaMovimento(QWidget* janela, std::function<QString()> assinatura,
                               std::function<void()> recarrega)
    : QObject(janela), m_leitura(std::move(assinatura)), m_recarrega(std::move(recarrega))
{
    janela->installEventFilter(this);
}

QString VigiaMovimento::assinatura() const
{
    // Never empty, even for a period without rows: empty means "not read".
    return QStringLiteral("lido#") + m_leitura();
}

void VigiaMovimento::marca()
{
    try {
        m_assinatura = assinatura();
    } catch (...) {
        // A failed reading leaves the signature empty, which switches the comparison off until a
        // later marca() succeeds.
        m_assinatura.clear();
    }
}

bool VigiaMovimento::alterado() const
{
    if (m_assinatura.isEmpty()) return false;
    try {
        return assinatura() != m_assinatura;
    } catch (...) {
        return false; // the save itself reports a database that cannot be read
    }
}

bool VigiaMovimento::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate) confere();
    return QObject::eventFilter(objeto, evento);
}

void VigiaMovimento::confere()
{
    // The flag stays set through the reload and the error message: a dialog closing there can
    // activate the window again and would otherwise start a second reload inside the first.
    if (!m_recarregando && !m_assinatura.isEmpty()) {
        m_recarregando = true;
        try {
            const QString agora = assinatura();
            if (agora != m_assinatura) {
                // A reading that fails is not tried again at every activation.
                m_assinatura = agora;
                m_recarrega();
                // Signed again after the reload, since the rows may have changed after `agora` was
                // read.
                marca();
            }
        } catch (...) {
            MostraErro(m_erro);
        }
        m_recarregando = false;
    }
}
