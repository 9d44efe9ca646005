# The story of Davit, compiled by the forge into family.txt.
#
#   @ Name                      a character; the next line is its first speech
#   - {flags} text              a speech; for a goto the text names the target id
#   > answer                    one of the player's answers ("NONE": automatic)
#
# An answer's reply is indented under it, its answers under the reply.
# Flags: nullify afterwards objective pause goto influence random event=N id=X

@ Tamsin
- Oh, a new face! Have you seen a pair of red dancing shoes?
  > Red shoes? No. What happened?
    - Someone lifted them off my step while I hung out the washing. Will you look for them?
      > I'll find them.
        - {id=shoes objective} Thank you! Try the nets and the boats. Shoes don't walk off alone.
          > NONE
            - My shoes! You found them! Now I can dance at the Tide Feast.
              > Who took them?
                - Pip says a gull did. Pip says a lot of things. Bless you anyway.
              > Glad to help.
                - {event=-10} Did I ever tell you where I got them? It's a long story...
      > Not now, I've a ship to catch.
        - {nullify} Oh. Well, if you change your mind, I'll be here. Barefoot.
  > Shoes? I'm a pirate, not a cobbler.
    - {nullify} Hmph. Pirates wear shoes too, you know.

@ Old Pell
- Sit down, sit down. Old Pell has a tale for anyone with ears.
  > Tell me a tale.
    - {pause nullify} It was a black night off the Zovu Rida. No moon, no wind, no hope...
      > NONE
        - ...and out of the fog came the Black Heron. Fastest ship afloat.
          > Where is she now?
            - Still out there. The harbour pays 500 for her hull. Dare you?
              > Point me at her.
                - {event=10 nullify} Ha! Then go. Sail east and don't blink.
              > Not today.
                - {nullify} Wise. Most who chase her come home as driftwood.
          > Just a story, old man.
            - {nullify} Aye. So was the sea serpent, till it ate my boat.
  > What do you make of me?
    - {pause nullify} Hmm. Let me have a good long look at you...
      > NONE
        - {influence} NONE
          > A landlubber.
            - You've the look of a landlubber still. The sea will fix that.
          > A fair sailor.
            - A fair sailor, I'd say. Salt on your coat, if not in your blood.
          > A legend.
            - A legend! Even the Vuvaz would think twice about crossing you.
  > Goodbye, Pell.
    - {nullify} Mind the gulls. They've no respect for their elders.

@ Harbour Master
- Harbour Master. Contracts on the board, coin on the nail.
  > Coastal work.
    - {nullify} Close to home. Pick one, and don't sink in my harbour.
      > A lone smuggler's sloop. Pays 3.
        - {event=1 nullify} She's hiding off the point. Bring her in.
      > The red cutter that shoots first. Pays 5.
        - {event=2 nullify} Mind her guns. She hits hard and fast.
      > Two raiders off the reef. Pays 10.
        - {event=3 nullify} Two of them. Keep them apart if you can.
  > Deep-water work.
    - {nullify} Deep water pays better. It also drowns better.
      > Three brigs in a line. Pays 20.
        - {event=4 nullify} Three brigs. Take them one at a time.
      > Three brigs, one of them quick. Pays 30.
        - {event=5 nullify} Watch the quick one. She'll try to ram you.
      > Three brigs, one like the wind. Pays 50.
        - {event=6 nullify} The fast one leads. Cut her off first.
  > Nothing today.
    - {nullify} Then stop blocking my door.

@ Bosun Krag
- Krag. I train boarders. You look soft. Want to fix that?
  > Sparring on the quay.
    - {nullify} Sparring, then. Three at once, so you learn to turn.
      > Three green deckhands.
        - {event=11 nullify} Go easy on them. They cried last time.
      > Three deckhands who've seen a fight.
        - {event=12 nullify} These ones bite back. Keep your guard up.
      > Three of my best lads.
        - {event=13 nullify} My best. Don't embarrass me.
  > Dock brawls.
    - {nullify} Dock brawls. Real fists, real blades, no rules.
      > Two dockside toughs.
        - {event=14 nullify} Two toughs from the fish market. Smell them coming.
      > Two smugglers with knives.
        - {event=15 nullify} Knives are quick. Be quicker.
      > Two navy deserters.
        - {event=16 nullify} Navy trained, navy mean. Good luck.
  > The pit.
    - {nullify} The pit. One on one, and they don't stop till you drop.
      > Rook the Butcher.
        - {event=17 nullify} Rook's slow. Rook's also very, very large.
      > Iron Maeve.
        - {event=18 nullify} Maeve has never lost. Change that.
      > Krag himself.
        - {event=19 nullify} Finally. Come here, soft one.

@ Nettie
- Nettie reads the bones, love. The sea tells all for a copper.
  > Roll the bones.
    - {nullify random} The bones tumble across the board...
      > Sixes.
        - Sixes! The tide is with you. Fair winds and fat prizes, love.
      > Snake eyes.
        - Snake eyes. Stay out of the water today, love. Trust Nettie.
      > A split bone.
        - A bone split clean through. Somebody is lying to you.
      > A gull feather.
        - A gull feather on the board? That means shoes, oddly enough.
  > What's the Tide Feast?
    - {nullify} Dancing on the quay when the Marrowtide runs. You'll see.
  > No thanks.
    - {nullify} Suit yourself. The bones remember who walked away.

@ Marlo
- Marlo's Chandlery! Tonics, tinctures and no questions asked.
  > Medicine.
    - {nullify} For what ails you. Coin first, mind.
      > A Tonic, 50 pieces.
        - {event=20 nullify} There you go. Tastes of tar, works like magic.
      > A Hi-Tonic, 150 pieces.
        - {event=21 nullify} The strong stuff. Don't drink it all at once.
  > Something stronger.
    - {nullify} The good stuff lives under the counter.
      > Steroids, 300 pieces.
        - {event=22 nullify} You'll feel it in the morning. And the arms.
      > An Elixir, 500 pieces.
        - {event=23 nullify} My last bottle. Brewed by a witch in Zovu Rida.
  > Just looking.
    - {nullify} Looking's free. Touching isn't.

@ Sully
- Welcome to the Gull and Anchor. You drinking or just dripping?
  > Pour me a drink.
    - {nullify} Rum it is. On the house, this once. Staying a while?
      > Sign me on as a regular.
        - {event=-2} Done! Your tab's open and your name's on the wall.
          > Any news?
            - {id=rumour nullify} Word is the Vuvaz are gathering at the Zovu Rida. Seven ships.
          > Another round.
            - {nullify} Easy, regular. The night's young and my rum's not cheap.
      > Just the one, thanks.
        - {nullify} Suit yourself. The door's where you left it.
  > Heard any rumours?
    - {goto nullify} rumour
  > Nothing, thanks.
    - {nullify} Then make room at the bar.

@ Captain Orla
- Captain Orla of the Red Wake. I'm hiring guns. Are you one?
  > What's the job?
    - {nullify} Pirates out of the Zovu Rida. Pick your poison.
      > Four ships of the Zovu Rida. Pays 100.
        - {event=7 nullify} Four of them. Fire first, ask later.
      > Five ships, one with long guns. Pays 150.
        - {event=8 nullify} Their long gun reaches far. Get in close.
      > The 7 Vuvaz. Pays 300.
        - {event=9 nullify} The 7 Vuvaz! Seven ships and one fast as sin. Good luck.
  > Who are the Vuvaz?
    - {nullify} Seven captains, one flag, no mercy. Nobody's beaten them. Yet.
  > Not a gun for hire.
    - {nullify} Pity. You've the look of one.

@ Granny Wick
- {afterwards} Goodness, a visitor! Wipe your feet, dear, I've just swept.
  > NONE
    - Granny Wick knows everyone in Davit. What can I do for you?
      > Tell me about Davit.
        - {nullify} A fishing town, once. Now it's pirates, tonics and gulls.
      > Any advice for a sailor?
        - {nullify} Eat your greens, mend your sails and never trust a Vuvaz.
      > Goodbye, Granny.
        - {nullify} Mind how you go. And find Tamsin her shoes, would you?

@ Pip
- Oi! I didn't take nothing. Well. Not much.
  > Have you seen any red shoes?
    - Red shoes? ...Might have found some in the net shed. Yours?
      > They're Tamsin's. Hand them over.
        - {id=shoes event=-1} Fine, here. Tell her a gull took them, not me.
          > NONE
            - I'm keeping the laces, though. Finders keepers.
      > Keep them for now.
        - {nullify} Suit yourself. They'd fit me if I grew a bit.
  > What are you up to?
    - {nullify} Nothing. Counting gulls. There's forty-one. No, forty.
  > Bye, Pip.
    - {nullify} Bye! Don't tell Granny you saw me near the boats.
